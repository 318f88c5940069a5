/*
 * Checks that a maze can be traced back to its seed from what the program writes. The first test
 * writes one maze to four files in a temporary directory and reads the name or seed back from
 * each, with the PDF last because it needs outside tools. The second runs the program twice and
 * compares the JSON it prints.
 */
#include "childprocess.h"
#include "files.h"
#include "runcommandline.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString toolOutput(const QString& tool, const QStringList& args) {
    return QString::fromUtf8(RunChild(tool, args, 30000).out);
}

} // namespace

// Every file that can carry the maze's name carries it, so the maze can be made again.
TEST(Seed, EveryFormatThatCanCarryTheNameCarriesIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto path = [&dir](const char* name) { return dir.filePath(QLatin1String(name)); };
    for (const char* file : {"m.json", "m.svg", "m.png", "m.pdf"}) {
        const bool json = QByteArray(file).endsWith("json");
        ASSERT_EQ(run({"--size", "4", "--seed", "3000000001", json ? "--json" : "--export",
                       path(file).toStdString()})
                      .status,
                  0)
            << file;
    }
    const QJsonObject json = QJsonDocument::fromJson(ReadFileBytes(path("m.json"))).object();
    // The seed is above 2147483647, so narrowing it to a signed 32-bit int would change it, while
    // a double holds it exactly.
    EXPECT_EQ(json.value(QStringLiteral("seed")).toDouble(), 3000000001.0);
    EXPECT_TRUE(ReadFileBytes(path("m.svg")).contains("<title>Gyrelith maze 4-3000000001</title>"));
    EXPECT_EQ(QImage(path("m.png")).text(QStringLiteral("Title")),
              QStringLiteral("Gyrelith maze 4-3000000001"));

    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The skip returns from the test, so the checks that need no tools come before it.
    if (pdfinfo.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) read the PDF";
    EXPECT_TRUE(
        toolOutput(pdfinfo, {path("m.pdf")})
            .contains(QRegularExpression(QStringLiteral("Title:\\s+Gyrelith maze 4-3000000001"))));
    // The "-" sends the text to standard output, which toolOutput returns.
    EXPECT_TRUE(toolOutput(pdftotext, {path("m.pdf"), QStringLiteral("-")})
                    .contains(QStringLiteral("Gyrelith maze 4-3000000001")));
}

// Two runs started back to back without --seed make different mazes, and say which.
TEST(Seed, TwoRunsWithoutASeedMakeDifferentMazes) {
    QStringList seeds;
    QList<QJsonObject> mazes;
    for (int i = 0; i < 2; ++i) {
        const ChildResult run = RunProgram({QStringLiteral("--size"), QStringLiteral("5"),
                                            QStringLiteral("--json"), QStringLiteral("-")},
                                           30000);
        ASSERT_TRUE(run.Succeeded()) << run.err.toStdString();
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        // The default format keeps six digits, so 3000000001 would become 3e+09 and different
        // seeds could look equal.
        seeds << QString::number(json.value(QStringLiteral("seed")).toDouble(), 'f', 0);
        mazes << json;
        // With the seed left in, the objects would differ even if the mazes were the same.
        mazes.back().remove(QStringLiteral("seed"));
    }
    EXPECT_NE(seeds[0], seeds[1]);
    EXPECT_NE(mazes[0], mazes[1]);
}
