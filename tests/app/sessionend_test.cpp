#include "modalwatch.h"
#include "windowfixture.h"
#include "worksheetdlg.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr char kFolderVariable[] = "GYRELITH_SESSION_END_TEST_FOLDER";

// The folder of the worksheet: made by the test, and found again by the child process that
// gtest starts for the death test, which runs the test from its beginning.
QString worksheetFolder(std::unique_ptr<QTemporaryDir>& made) {
    if (const char* given = std::getenv(kFolderVariable))
        return QFile::decodeName(given);
    made = std::make_unique<QTemporaryDir>();
    ::setenv(kFolderVariable, QFile::encodeName(made->path()).constData(), 1);
    return made->path();
}

bool hasPagesInTemporaryFile(const QString& folder) {
    for (const QFileInfo& file :
         QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (file.fileName().startsWith(QStringLiteral(".ws.pdf.")) && file.size() > 0)
            return true;
    }
    return false;
}

// Makes a worksheet of 500 mazes through File > Worksheet into folder/ws.pdf, replacing the
// file there, and sends the program signal as soon as the first pages are in the temporary
// file, as the desktop session does when it ends.
void worksheetEndedBy(const QString& folder, int signal) {
    StartedWindow w;
    w.Trigger(ID_SIZE1 + 8);
    const ModalResponder responder([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<CWorksheetDlg*>(modal)) {
            dialog->m_pCount->setValue(500);
            dialog->accept();
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            files->setDirectory(folder);
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("ws.pdf"));
            QMetaObject::invokeMethod(files, "accept");
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
        }
    });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (hasPagesInTemporaryFile(folder))
            std::raise(signal);
    });
    watch.start(5);
    w.Trigger(ID_FILE_WORKSHEET);
}

} // namespace

// When the session ends the window with SIGTERM or SIGHUP in the middle of a worksheet, the
// temporary file goes with it and the old file stays as it was.
TEST(SessionEnd, SignalDuringAWorksheetLeavesTheOldFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::unique_ptr<QTemporaryDir> made;
    const QString folder = worksheetFolder(made);
    const QString pdf = QDir(folder).filePath(QStringLiteral("ws.pdf"));
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        // In the child process of the death test only the statement counts.
        if (made) {
            QFile old(pdf);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        EXPECT_EXIT(worksheetEndedBy(folder, signal), testing::KilledBySignal(signal), "");
        QFile now(pdf);
        ASSERT_TRUE(now.open(QIODevice::ReadOnly));
        EXPECT_EQ(now.readAll(), "old");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("ws.pdf")});
    }
}
