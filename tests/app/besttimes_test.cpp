#include "besttimes.h"

#include "scratchsettings.h"
#include "settings.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

void forgetAll() {
    ScratchConfigFolder();
    QSettings settings = ProgramSettings();
    settings.remove(QStringLiteral("BestTimes"));
    settings.sync();
}

} // namespace

TEST(BestTimes, TheShorterTimeStaysAndIsToldAgainstTheNext) {
    forgetAll();
    EXPECT_EQ(BestTimes::Best("5-1234"), std::nullopt);
    EXPECT_EQ(BestTimes::Record("5-1234", 83'000), std::nullopt); // the first time
    EXPECT_EQ(BestTimes::Record("5-1234", 95'000), 83'000);
    EXPECT_EQ(BestTimes::Best("5-1234"), 83'000);
    EXPECT_EQ(BestTimes::Record("5-1234", 42'000), 83'000); // a new best
    EXPECT_EQ(BestTimes::Best("5-1234"), 42'000);
    EXPECT_EQ(BestTimes::Best("5-1235"), std::nullopt);
}

// Kept in the settings file, so the next start finds them; and a file an earlier start wrote
// is read.
TEST(BestTimes, AreKeptInTheSettingsFileAcrossStarts) {
    forgetAll();
    BestTimes::Record("r1000-5", 3'600'500);
    ProgramSettings().sync();
    QFile file(ScratchSettingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[BestTimes]"));
    EXPECT_TRUE(text.contains("r1000-5"));
    EXPECT_TRUE(text.contains("3600500"));
    file.close();

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[BestTimes]\n1\\maze=9-77\n1\\ms=61000\n2\\maze=r30-1\n2\\ms=5000\nsize=2\n");
    file.close();
    ProgramSettings().sync();
    EXPECT_EQ(BestTimes::Best("9-77"), 61'000);
    EXPECT_EQ(BestTimes::Best("r30-1"), 5'000);
    EXPECT_EQ(BestTimes::Best("r1000-5"), std::nullopt);
}

// Only the mazes solved most recently keep a time; solving one again makes it recent.
TEST(BestTimes, OnlyTheMostRecentMazesAreKept) {
    forgetAll();
    for (int i = 0; i < BestTimes::MAX_MAZES; ++i)
        BestTimes::Record(QStringLiteral("r50-%1").arg(i), 1000 + i);
    BestTimes::Record("r50-0", 5000); // the oldest, now the most recent
    for (int i = 0; i < 50; ++i)
        BestTimes::Record(QStringLiteral("3-%1").arg(i), 2000 + i);
    EXPECT_EQ(BestTimes::Best("r50-0"), 1000);
    EXPECT_EQ(BestTimes::Best("r50-1"), std::nullopt);
    EXPECT_EQ(BestTimes::Best("r50-50"), std::nullopt);
    EXPECT_EQ(BestTimes::Best("r50-51"), 1051);
    EXPECT_EQ(BestTimes::Best("3-49"), 2049);
    QSettings settings = ProgramSettings();
    EXPECT_EQ(settings.beginReadArray("BestTimes"), BestTimes::MAX_MAZES);
    settings.endArray();
}
