#include "childprocess.h"
#include "files.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr char kEpoch[] = "1798675200";
constexpr char kEpochDate[] = "D:20261231000000Z";

// The bytes of the PDF that one run of the program writes with args, in an environment with
// no pinned hash seed and SOURCE_DATE_EPOCH set to epoch, or unset when epoch is empty.
QByteArray pdfOfRun(const QStringList& args, const QString& epoch, const QString& timeZone = {}) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_HASH_SEED"));
    env.remove(QStringLiteral("SOURCE_DATE_EPOCH"));
    if (!epoch.isEmpty())
        env.insert(QStringLiteral("SOURCE_DATE_EPOCH"), epoch);
    if (!timeZone.isEmpty())
        env.insert(QStringLiteral("TZ"), timeZone);
    if (!RunProgram(args + QStringList{QStringLiteral("--export"), path}, 60000, env).Succeeded())
        return {};
    return ReadFileBytes(path);
}

QByteArray creationDate(const QByteArray& pdf) {
    static const QRegularExpression kDate(QStringLiteral("/CreationDate \\(([^)]*)\\)"));
    return kDate.match(QString::fromLatin1(pdf)).captured(1).toLatin1();
}

// The file without its creation date's string and the spaces that may follow it.
QByteArray withoutDate(QByteArray pdf) {
    const qsizetype at = pdf.indexOf("/CreationDate (");
    const qsizetype end = pdf.indexOf(')', at);
    if (at < 0 || end < 0)
        return pdf;
    qsizetype next = end + 1;
    while (next < pdf.size() && pdf[next] == ' ')
        ++next;
    return pdf.remove(at, next - at);
}

// Whether every entry of the cross-reference table points at its object's start.
bool crossReferencesHold(const QByteArray& pdf) {
    const qsizetype at = pdf.lastIndexOf("startxref");
    if (at < 0)
        return false;
    const qsizetype table = pdf.mid(at + 9).trimmed().split('\n').value(0).toLongLong();
    const QList<QByteArray> lines = pdf.mid(table).split('\n');
    if (lines.size() < 2 || lines[0].trimmed() != "xref")
        return false;
    const QList<QByteArray> range = lines[1].trimmed().split(' ');
    const int first = range.value(0).toInt(), count = range.value(1).toInt();
    int used = 0;
    for (int i = 0; i < count; ++i) {
        const QList<QByteArray> entry = lines.value(2 + i).trimmed().split(' ');
        if (entry.value(2) != "n")
            continue;
        const QByteArray object = QByteArray::number(first + i) + " 0 obj";
        if (pdf.mid(entry.value(0).toLongLong(), object.size()) != object)
            return false;
        ++used;
    }
    return used > 0;
}

// Two fonts (bold headings, plain captions) are what Qt's engine once wrote in an order of
// its hash seed's choosing.
const QStringList kCommands[] = {
    {QStringLiteral("--size"), QStringLiteral("4"), QStringLiteral("--seed"), QStringLiteral("9")},
    {QStringLiteral("--size"), QStringLiteral("4"), QStringLiteral("--seed"), QStringLiteral("9"),
     QStringLiteral("--count"), QStringLiteral("5"), QStringLiteral("--per-page"),
     QStringLiteral("2"), QStringLiteral("--answers"), QStringLiteral("--title"),
     QStringLiteral("Maths")},
    {QStringLiteral("--rings"), QStringLiteral("40"), QStringLiteral("--seed"), QStringLiteral("2"),
     QStringLiteral("--poster"), QStringLiteral("a2"), QStringLiteral("--page"),
     QStringLiteral("a4")},
    {QStringLiteral("--rings"), QStringLiteral("40"), QStringLiteral("--seed"), QStringLiteral("2"),
     QStringLiteral("--poster"), QStringLiteral("a2"), QStringLiteral("--page"),
     QStringLiteral("a4"), QStringLiteral("--solution"), QStringLiteral("--ink"),
     QStringLiteral("black")},
};

} // namespace

// Each command several times, each run in a process of its own with a hash seed of its own.
TEST(SameBytes, WithSourceDateEpochEveryRunWritesTheSameBytes) {
    for (const QStringList& args : kCommands) {
        const QByteArray first = pdfOfRun(args, QString::fromLatin1(kEpoch));
        ASSERT_FALSE(first.isEmpty()) << args.join(' ').toStdString();
        EXPECT_EQ(creationDate(first), kEpochDate);
        EXPECT_TRUE(crossReferencesHold(first)) << args.join(' ').toStdString();
        for (int run = 0; run < 3; ++run)
            EXPECT_TRUE(pdfOfRun(args, QString::fromLatin1(kEpoch)) == first)
                << args.join(' ').toStdString() << ", run " << run + 2;
    }
}

TEST(SameBytes, WithoutSourceDateEpochRunsDifferInTheDateAlone) {
    for (const QStringList& args : kCommands) {
        const QByteArray first = pdfOfRun(args, {});
        ASSERT_FALSE(first.isEmpty()) << args.join(' ').toStdString();
        EXPECT_TRUE(creationDate(first).startsWith("D:2"));
        for (int run = 0; run < 3; ++run)
            EXPECT_TRUE(withoutDate(pdfOfRun(args, {})) == withoutDate(first))
                << args.join(' ').toStdString() << ", run " << run + 2;
    }
}

// Where the local time is not UTC, Qt writes a longer date than the epoch's; the file stays
// whole and says the epoch's time.
TEST(SameBytes, TheEpochStandsInAFileWrittenInAnotherTimeZone) {
    for (const QStringList& args : {kCommands[1], kCommands[2]}) {
        const QByteArray local = pdfOfRun(args, {}, QStringLiteral("Asia/Kolkata"));
        ASSERT_TRUE(creationDate(local).endsWith("+05'30'")) << creationDate(local).toStdString();
        const QByteArray stamped =
            pdfOfRun(args, QString::fromLatin1(kEpoch), QStringLiteral("Asia/Kolkata"));
        EXPECT_EQ(creationDate(stamped), kEpochDate);
        EXPECT_EQ(stamped.size(), local.size());
        EXPECT_TRUE(crossReferencesHold(stamped));
        EXPECT_TRUE(withoutDate(stamped) == withoutDate(local));
    }
}

// A date that cannot be read still gives the PDF, dated now, and says so; other files say
// nothing of it.
TEST(SameBytes, AnUnreadableSourceDateEpochIsToldAndThePdfDatedNow) {
    const struct {
        const char* value;
        const char* extension;
        bool told;
    } cases[] = {
        {"soon", "pdf", true},  {"1798675200.5", "pdf", true},
        {"-1", "pdf", true},    {"99999999999999", "pdf", true},
        {"soon", "png", false}, {"1798675200", "pdf", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.extension);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.") + QLatin1String(c.extension));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QString::fromLatin1(c.value));
        const ChildResult run =
            RunProgram({QStringLiteral("--size"), QStringLiteral("2"), QStringLiteral("--seed"),
                        QStringLiteral("1"), QStringLiteral("--export"), path},
                       60000, env);
        EXPECT_TRUE(run.Succeeded()) << run.err.toStdString();
        EXPECT_EQ(run.err.contains("SOURCE_DATE_EPOCH"), c.told) << run.err.toStdString();
        if (c.told) {
            EXPECT_TRUE(run.err.contains(QByteArray("'") + c.value + '\''))
                << run.err.toStdString();
        }
        const QByteArray bytes = ReadFileBytes(path);
        ASSERT_FALSE(bytes.isEmpty());
        if (QLatin1String(c.extension) == QLatin1String("pdf")) {
            EXPECT_EQ(creationDate(bytes) == kEpochDate, !c.told);
        }
    }
}
