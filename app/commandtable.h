#pragma once

#include <QObject>

#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

class CCmdUI;
class QAction;
class QIcon;
class QString;

// A text of the string table, by its id, or a menu text of commands.h, in the user's language.
// Texts the tables do not mark for translation, such as the application name, stay as stored.
QString WindowText(int id);
QString WindowText(const char* text);

// The window's commands: one QAction per command identifier, made from the texts of
// commands.h, and the table that binds each identifier to its handler and its command-update
// handler. Triggering an action runs its handler and then every update handler, so check marks
// and button states follow the state they read.
class CommandTable : public QObject {
    Q_OBJECT
public:
    explicit CommandTable(QObject* parent = nullptr);

    // The action of command id, made on first use; id must not be ID_SEPARATOR.
    QAction* Action(int id);

    template <class T> struct CommandEntry {
        int id;
        void (T::*handler)();
    };
    template <class T> struct UpdateEntry {
        int id;
        void (T::*handler)(CCmdUI*);
    };

    // Binds commands to member handlers of target. A command keeps its first binding: bound
    // view first, then document, frame and application, a command that several of them handle
    // goes to the view.
    template <class T> void Bind(T* target, std::initializer_list<CommandEntry<T>> entries) {
        for (const CommandEntry<T>& entry : entries)
            BindHandler(entry.id, [target, h = entry.handler] { (target->*h)(); });
    }
    template <class T> void BindUpdate(T* target, std::initializer_list<UpdateEntry<T>> entries) {
        for (const UpdateEntry<T>& entry : entries)
            BindUpdateHandler(entry.id,
                              [target, h = entry.handler](CCmdUI* ui) { (target->*h)(ui); });
    }

    void BindHandler(int id, std::function<void()> handler);
    void BindUpdateHandler(int id, std::function<void(CCmdUI*)> handler);

    // Runs the handler of id, if any, then UpdateCommandUI. Returns whether a handler ran.
    bool Execute(int id);
    // Runs every command-update handler.
    void UpdateCommandUI();

private:
    std::map<int, QAction*> m_actions;
    std::map<int, std::function<void()>> m_handlers;
    std::vector<std::pair<int, std::function<void(CCmdUI*)>>> m_updateHandlers;
};
