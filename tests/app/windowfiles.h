#pragma once

#include "commands.h"
#include "modalwatch.h"
#include "windowfixture.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Tests of the window's commands that write files: a folder of their own for the files, and
// settings of their own, so that the choices a test makes reach no other test.
class WindowFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_settings.isValid());
        WindowTestApp();
        GuiApp();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // File > Export, choosing the file type filter and typing name in the dialog, in the
    // test's folder.
    void exportAs(StartedWindow& w, const QString& filter, const QString& name) {
        WhenModal<QFileDialog>([this, filter, name](QFileDialog* dialog) {
            dialog->setDirectory(m_dir.path());
            dialog->selectNameFilter(filter);
            emit dialog->filterSelected(filter);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        w.Trigger(ID_FILE_EXPORT);
    }

    QTemporaryDir m_dir;
    QTemporaryDir m_settings;
};
