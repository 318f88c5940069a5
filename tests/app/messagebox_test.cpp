#include "messagebox.h"
#include "modalwatch.h"
#include "quoted.h"
#include "windowfixture.h"

#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A file that cannot be opened at start-up ends the program after one box, titled with the
// program's name as the main window is, that quotes the file's name short and on one line.
TEST(MessageBox, AFileThatCannotBeOpenedAtStartIsNamedShortUnderTheProgramsName) {
    WindowTestApp();
    const QTemporaryDir dir;
    const struct {
        const char* name;
        QString path;
        const char* reason;
    } cases[] = {
        {"a long name with a line break",
         dir.filePath(QString(200, QLatin1Char('m')) + QStringLiteral("\nend.maze")),
         "No such file or directory"},
        {"a folder", dir.path(), "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString title;
        QString text;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            box->close();
        });
        CZelApp app;
        EXPECT_FALSE(app.InitInstance(c.path));
        EXPECT_EQ(title, QStringLiteral("Gyrelith " GYRELITH_VERSION));
        EXPECT_EQ(title, ProgramTitle());
        EXPECT_EQ(
            text,
            QStringLiteral("Cannot open %1:\n%2.").arg(Quoted(c.path), QLatin1String(c.reason)))
            << text.toStdString();
        EXPECT_LT(text.size(), 120) << text.toStdString();
    }
}
