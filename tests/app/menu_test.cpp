#include "commands.h"
#include "windowfixture.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// The keys of every command that has any, as the user presses them.
const std::map<int, QList<QKeySequence>> kKeys = {
    {ID_FILE_SAVE, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
    {ID_FILE_PRINT, {QKeySequence(Qt::CTRL | Qt::Key_P)}},
    {ID_VIEW_ZOOM_IN,
     {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus)}},
    {ID_VIEW_ZOOM_OUT,
     {QKeySequence(Qt::CTRL | Qt::Key_Minus),
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Underscore)}},
    {ID_VIEW_FIT, {QKeySequence(Qt::CTRL | Qt::Key_0)}},
    {ID_MAZE_PLAY, {QKeySequence(Qt::Key_F5)}},
    {ID_MAZE_HINT, {QKeySequence(Qt::Key_H)}},
};

// Every action the window shows, in the menus and on the toolbar.
QList<QAction*> shownActions(const StartedWindow& w) {
    QList<QAction*> actions;
    for (QAction* menu : w.frame->menuBar()->actions())
        actions << menu->menu()->actions();
    actions << w.frame->findChild<QToolBar*>()->actions();
    actions.removeIf([](const QAction* a) { return a->isSeparator(); });
    return actions;
}

} // namespace

// Each command answers exactly its keys, the menu shows the first of them, and no key runs two
// commands.
TEST(Menus, EveryCommandHasItsKeysAndNoKeyRunsTwoCommands) {
    StartedWindow w;
    std::map<QKeySequence, int> owner;
    for (QAction* action : shownActions(w)) {
        const int id = action->data().toInt();
        SCOPED_TRACE(action->text().toStdString());
        const auto keys = kKeys.find(id);
        EXPECT_EQ(action->shortcuts(), keys == kKeys.end() ? QList<QKeySequence>() : keys->second);
        for (const QKeySequence& key : action->shortcuts()) {
            const auto [at, added] = owner.emplace(key, id);
            EXPECT_TRUE(added || at->second == id) << key.toString().toStdString();
        }
    }
    for (const auto& [id, keys] : kKeys) {
        const QString text = w.Action(id)->text();
        ASSERT_TRUE(text.contains(QLatin1Char('\t'))) << id;
        EXPECT_EQ(QKeySequence(text.section(QLatin1Char('\t'), 1)), keys.first()) << id;
    }
}

// The identifiers keep their numbers, each command shows once in its menus with a prompt, and
// the toolbar's digits and the Generate menu make the nine sizes in order.
TEST(Menus, CommandIdentifiersNameOneCommandEachWithItsPrompt) {
    StartedWindow w;
    std::set<int> inMenus;
    QList<QAction*> items;
    for (QAction* menu : w.frame->menuBar()->actions())
        items << menu->menu()->actions();
    while (!items.isEmpty()) {
        QAction* action = items.takeFirst();
        if (action->menu()) {
            items << action->menu()->actions(); // a submenu's items are commands too
            continue;
        }
        if (action->isSeparator())
            continue;
        const int id = action->data().toInt();
        EXPECT_TRUE(inMenus.insert(id).second) << id;
        EXPECT_FALSE(action->statusTip().isEmpty()) << id;
    }
    const int sizes[] = {ID_SIZE1, ID_SIZE2, ID_SIZE3, ID_SIZE4, ID_SIZE5,
                         ID_SIZE6, ID_SIZE7, ID_SIZE8, ID_SIZE9};
    const int generate[] = {ID_GENERATE_SIZE1, ID_GENERATE_SIZE2, ID_GENERATE_SIZE3,
                            ID_GENERATE_SIZE4, ID_GENERATE_SIZE5, ID_GENERATE_SIZE6,
                            ID_GENERATE_SIZE7, ID_GENERATE_SIZE8, ID_GENERATE_SIZE9};
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(sizes[n - 1], 32782 + n);
        EXPECT_EQ(generate[n - 1], 32797 + n);
        EXPECT_EQ(w.Action(sizes[n - 1])->statusTip(),
                  QStringLiteral("Generate size %1 maze").arg(n));
        EXPECT_EQ(w.Action(generate[n - 1])->text(), QStringLiteral("size &%1 maze").arg(n));
        EXPECT_TRUE(inMenus.count(generate[n - 1]));
        w.Trigger(sizes[n - 1]);
        const int rings = w.view->Id().cellRings;
        w.Trigger(generate[n - 1]);
        EXPECT_EQ(w.view->Id().cellRings, rings);
    }
}
