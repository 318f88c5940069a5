#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

// A scratch configuration folder and home for the whole run of a test executable, set before
// anything reads settings, with the application object that QSettings needs; the tests of one
// executable share it.
inline QString ScratchConfigFolder() {
    static QTemporaryDir* folder = [] {
        auto* made = new QTemporaryDir;
        qputenv("XDG_CONFIG_HOME", made->path().toUtf8());
        qputenv("HOME", made->path().toUtf8());
        static int argc = 1;
        static char name[] = "settings-test";
        static char* argv[] = {name, nullptr};
        // A test of the same executable may have made it already.
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        return made;
    }();
    return folder->path();
}

// The program's settings file in the scratch folder.
inline QString ScratchSettingsFile() {
    return ScratchConfigFolder() + QStringLiteral("/Quillfern/Zel213.conf");
}
