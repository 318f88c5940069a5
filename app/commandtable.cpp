/*
 * Makes the window's QActions from the string, menu and toolbar tables and runs what they stand
 * for. Action builds an action on first request and caches it by identifier; its triggered signal
 * leads to Execute, which calls the bound handler and then UpdateCommandUI. That pass wraps each
 * registered identifier's action in a CCmdUI and hands it to the update handler.
 */
#include "commandtable.h"

#include "cmdui.h"
#include "commands.h"
#include "paletteicon.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>

namespace {

// Looks one submenu deep and returns the first match in table order. An entry that opens a submenu
// is passed over even when its id matches, so its action takes its text from the string table
// instead.
const MenuItem* findMenuItem(int id) {
    for (const TopMenu& menu : kMenuBar) {
        for (const MenuItem& item : menu.items) {
            if (item.id == id && item.submenu.empty())
                return &item;
            for (const MenuItem& subitem : item.submenu) {
                if (subitem.id == id)
                    return &subitem;
            }
        }
    }
    return nullptr;
}

const char* findToolbarIcon(int id) {
    for (const ToolbarButton& button : kToolbar) {
        if (button.id == id)
            return button.icon;
    }
    return nullptr;
}

} // namespace

QString WindowText(const char* text) {
    return QCoreApplication::translate("Commands", text);
}

QString WindowText(int id) {
    return WindowText(StringText(id));
}

CommandTable::CommandTable(QObject* parent) : QObject(parent) {}

QAction* CommandTable::Action(int id) {
    if (auto found = m_actions.find(id); found != m_actions.end())
        return found->second;

    // The string is a prompt, optionally followed by a newline and a tooltip: "Draw a maze\nDraw"
    // gives the prompt "Draw a maze" and the tooltip "Draw". It is split after translation, so a
    // translation has to keep the newline.
    const QString strings = WindowText(id);
    const qsizetype newline = strings.indexOf(QLatin1Char('\n'));
    const QString prompt = newline < 0 ? strings : strings.left(newline);
    const QString tooltip = newline < 0 ? QString() : strings.mid(newline + 1);

    auto* action = new QAction(this);
    action->setObjectName(QStringLiteral("command%1").arg(id));
    action->setData(id);
    if (const MenuItem* item = findMenuItem(id)) {
        // QMenu shows the part after the tab as the accelerator text; the key itself comes from
        // the stored English text, whatever a translation calls it.
        action->setText(WindowText(item->text));
        const QString stored = QString::fromUtf8(item->text);
        QList<QKeySequence> keys;
        // "Save\tCtrl+S" yields the key Ctrl+S; a text without a tab adds no key here.
        if (const qsizetype tab = stored.indexOf(QLatin1Char('\t')); tab >= 0)
            keys << QKeySequence(stored.mid(tab + 1));
        if (item->otherKeys)
            keys << QKeySequence::listFromString(QString::fromUtf8(item->otherKeys));
        if (!keys.isEmpty())
            action->setShortcuts(keys);
    } else {
        // A command found in no menu, such as one only on the toolbar, still needs a text.
        action->setText(tooltip.isEmpty() ? prompt : tooltip);
    }
    action->setStatusTip(prompt);
    if (!tooltip.isEmpty())
        action->setToolTip(tooltip);
    if (const char* icon = findToolbarIcon(id))
        action->setIcon(PaletteIcon(QString::fromUtf8(icon)));
    connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
    m_actions.emplace(id, action);
    return action;
}

void CommandTable::BindHandler(int id, std::function<void()> handler) {
    m_handlers.try_emplace(id, std::move(handler));
}

void CommandTable::BindUpdateHandler(int id, std::function<void(CCmdUI*)> handler) {
    // Unlike BindHandler, this keeps duplicates: several handlers for one id run in binding order,
    // and the last has the final word.
    m_updateHandlers.emplace_back(id, std::move(handler));
}

bool CommandTable::Execute(int id) {
    const auto found = m_handlers.find(id);
    if (found != m_handlers.end()) {
        // A copy, because the handler may rebind or destroy the table's owner's state.
        const std::function<void()> handler = found->second;
        handler();
    }
    UpdateCommandUI();
    return found != m_handlers.end();
}

void CommandTable::UpdateCommandUI() {
    // Handlers must not bind further update handlers, since growing the vector would invalidate
    // this loop.
    for (const auto& [id, handler] : m_updateHandlers) {
        // Action creates the action if nothing has asked for it yet.
        CCmdUI ui(id, Action(id));
        handler(&ui);
    }
}
