#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <memory>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

// A CUPS scheduler of the test's own: its configuration, spool and socket live in a temporary
// folder, it listens on no network port, and it ends with the test (also when the test
// process dies). It prints to PDF files through the cups-pdf backend.
class PrivateCups {
public:
    ~PrivateCups() { Stop(); }

    // Starts the scheduler. When something it needs is missing, returns false and says what.
    bool Start(QString& whyNot) {
        if (geteuid() != 0) {
            whyNot = QStringLiteral("needs root: cupsd runs the cups-pdf backend as root");
            return false;
        }
        const QStringList sbin = {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")};
        m_cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), sbin);
        m_lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"), sbin);
        if (m_lpadmin.isEmpty())
            m_lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"));
        m_lpstat = QStandardPaths::findExecutable(QStringLiteral("lpstat"));
        for (const auto& [path, package] : {std::pair{m_cupsd, "cupsd (package cups)"},
                                            {m_lpadmin, "lpadmin (cups-client)"},
                                            {m_lpstat, "lpstat (cups-client)"}}) {
            if (path.isEmpty()) {
                whyNot = QStringLiteral("%1 is not installed").arg(QLatin1String(package));
                return false;
            }
        }
        if (!QFileInfo::exists(QStringLiteral("/usr/lib/cups/backend/cups-pdf")) ||
            PdfDriver().isEmpty()) {
            whyNot = QStringLiteral("the cups-pdf backend (printer-driver-cups-pdf) is missing");
            return false;
        }
        if (!m_dir.isValid()) {
            whyNot = QStringLiteral("no temporary folder");
            return false;
        }
        if (!WriteConfiguration(whyNot))
            return false;

        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        m_process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process->start(m_cupsd,
                         {QStringLiteral("-f"), QStringLiteral("-c"), Path("etc/cupsd.conf"),
                          QStringLiteral("-s"), Path("etc/cups-files.conf")});
        if (!m_process->waitForStarted(10000)) {
            whyNot = QStringLiteral("cupsd did not start: %1").arg(m_process->errorString());
            return false;
        }
        const QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            if (m_process->state() != QProcess::Running) {
                whyNot = QStringLiteral("cupsd ended at once: %1")
                             .arg(QString::fromLocal8Bit(m_process->readAll()).trimmed());
                return false;
            }
            if (QFileInfo::exists(Socket()) && Client(m_lpstat, {QStringLiteral("-r")}))
                return true;
            QThread::msleep(100);
        }
        whyNot = QStringLiteral("cupsd did not answer within 20 seconds");
        return false;
    }

    // A PDF printer queue, made the scheduler's default destination.
    bool AddPdfQueue(const QString& name) {
        return Client(m_lpadmin,
                      {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                       QStringLiteral("cups-pdf:/"), QStringLiteral("-P"), PdfDriver()}) &&
               Client(m_lpadmin, {QStringLiteral("-d"), name});
    }

    // True once no job of the queue is waiting or printing.
    bool QueueIdle(const QString& name) {
        QByteArray out;
        return Client(m_lpstat,
                      {QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o"),
                       name},
                      &out) &&
               out.trimmed().isEmpty();
    }

    // The socket clients reach the scheduler through (the value for CUPS_SERVER).
    QString Socket() const { return Path("cups.sock"); }

    // The folder cups-pdf writes anonymous jobs to: jobs of users unknown to the system.
    static QString AnonymousOutputFolder() {
        QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
        if (conf.open(QIODevice::ReadOnly)) {
            while (!conf.atEnd()) {
                const QString line = QString::fromUtf8(conf.readLine()).trimmed();
                if (line.startsWith(QLatin1String("AnonDirName ")))
                    return line.mid(12).trimmed();
            }
        }
        return QStringLiteral("/var/spool/cups-pdf/ANONYMOUS");
    }

    // Points this process's CUPS client at the scheduler, as a user the system does not know,
    // so that cups-pdf files every job as an anonymous one. Call it before the program's first
    // word with CUPS, which keeps the server it finds then.
    void UseForThisProcess() const {
        qputenv("CUPS_SERVER", Socket().toLocal8Bit());
        qputenv("CUPS_USER", "gyrelith-print-test");
    }

    // The PDF that cups-pdf wrote for the one job of the queue whose file name contains job,
    // once the queue is idle and the file has stopped growing; empty when there is none within
    // 90 seconds. A job passes pdftopdf, pdftops and Ghostscript before cups-pdf writes it.
    QString WaitForPdf(const QString& queue, const QString& job) {
        const QDir folder(AnonymousOutputFolder());
        qint64 lastSize = -1;
        const QDeadlineTimer deadline(90000);
        while (!deadline.hasExpired()) {
            const QStringList fresh =
                folder.entryList({QStringLiteral("*.pdf")}, QDir::Files).filter(job);
            if (fresh.size() == 1 && QueueIdle(queue)) {
                const QString candidate = folder.filePath(fresh.first());
                const qint64 size = QFileInfo(candidate).size();
                if (size > 0 && size == lastSize)
                    return candidate;
                lastSize = size;
            }
            QThread::msleep(250);
        }
        return QString();
    }

    QString ErrorLog() const {
        QFile log(Path("log/error_log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    void Stop() {
        if (!m_process || m_process->state() == QProcess::NotRunning)
            return;
        m_process->terminate();
        if (!m_process->waitForFinished(10000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }

private:
    QString Path(const char* relative) const { return m_dir.filePath(QLatin1String(relative)); }

    static QString PdfDriver() {
        for (const char* ppd : {"/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd",
                                "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd"}) {
            if (QFileInfo::exists(QLatin1String(ppd)))
                return QLatin1String(ppd);
        }
        return QString();
    }

    bool WriteConfiguration(QString& whyNot) {
        for (const char* sub : {"etc", "spool", "cache", "state", "tmp", "log"})
            QDir(m_dir.path()).mkpath(QLatin1String(sub));
        // The filters run as an unprivileged user and need a folder to write to.
        ::chmod(Path("tmp").toLocal8Bit().constData(), 01777);
        ::chmod(m_dir.path().toLocal8Bit().constData(), 0755);

        const QString cupsd = QStringLiteral("Listen %1\n"
                                             "LogLevel info\n"
                                             "Browsing No\n"
                                             "WebInterface No\n"
                                             "DefaultAuthType None\n"
                                             "<Location />\n"
                                             "  Order allow,deny\n"
                                             "  Allow all\n"
                                             "</Location>\n"
                                             "<Policy default>\n"
                                             "  <Limit All>\n"
                                             "    Order deny,allow\n"
                                             "  </Limit>\n"
                                             "</Policy>\n")
                                  .arg(Socket());
        const QString files = QStringLiteral("ServerRoot %1/etc\n"
                                             "RequestRoot %1/spool\n"
                                             "CacheDir %1/cache\n"
                                             "StateDir %1/state\n"
                                             "TempDir %1/tmp\n"
                                             "AccessLog %1/log/access_log\n"
                                             "ErrorLog %1/log/error_log\n"
                                             "PageLog %1/log/page_log\n"
                                             "ServerBin /usr/lib/cups\n"
                                             "DataDir /usr/share/cups\n")
                                  .arg(m_dir.path());
        for (const auto& [name, text] :
             {std::pair{"etc/cupsd.conf", cupsd}, {"etc/cups-files.conf", files}}) {
            QFile file(Path(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
                whyNot = QStringLiteral("cannot write %1").arg(file.fileName());
                return false;
            }
        }
        return true;
    }

    // Runs a CUPS client program against this scheduler, at most 20 seconds.
    bool Client(const QString& program, const QStringList& args, QByteArray* out = nullptr) {
        QProcess client;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), Socket());
        client.setProcessEnvironment(env);
        client.start(program, args);
        if (!client.waitForFinished(20000)) {
            client.kill();
            client.waitForFinished(5000);
            return false;
        }
        if (out)
            *out = client.readAllStandardOutput();
        return client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0;
    }

    QTemporaryDir m_dir{QStringLiteral("/tmp/gyrelith-cups-XXXXXX")};
    QString m_cupsd;
    QString m_lpadmin;
    QString m_lpstat;
    std::unique_ptr<QProcess> m_process;
};
