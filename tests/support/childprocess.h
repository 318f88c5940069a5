#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// How a child process ended and what it wrote.
struct ChildResult {
    bool exited = false; // it ran and exited by itself in time, neither killed nor unstartable
    int exitCode = -1;   // when it exited
    QByteArray out;
    QByteArray err;

    bool Succeeded() const { return exited && exitCode == 0; }
};

// Runs program with args to its end, killed after timeoutMs, in environment.
inline ChildResult
RunChild(const QString& program, const QStringList& args, int timeoutMs = 120000,
         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, args);
    ChildResult result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
    } else {
        result.exited = process.exitStatus() == QProcess::NormalExit;
        result.exitCode = result.exited ? process.exitCode() : -1;
    }
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

#ifdef GYRELITH_PROGRAM
// Runs the built program's command line with args.
inline ChildResult
RunProgram(const QStringList& args, int timeoutMs = 120000,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    return RunChild(QStringLiteral(GYRELITH_PROGRAM), args, timeoutMs, environment);
}
#endif
