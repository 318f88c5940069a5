#include "newmazechoice.h"

#include "scratchsettings.h"
#include "settings.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Makes the settings file hold text and nothing else.
void settingsFileHolds(const QByteArray& text) {
    ASSERT_TRUE(QDir().mkpath(ScratchConfigFolder() + QStringLiteral("/Quillfern")));
    QFile file(ScratchSettingsFile());
    ProgramSettings().sync();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    ProgramSettings().sync();
}

} // namespace

// With nothing kept, and with values that name no style or braid, new mazes are carved by hunt
// and kill without braid.
TEST(NewMazeChoice, WithoutKeptChoicesMazesAreHuntAndKillWithoutBraid) {
    for (const QByteArray& text : {QByteArray(), QByteArray("[Settings]\nStyle=nope\nBraid=101\n"),
                                   QByteArray("[Settings]\nStyle=\nBraid=-1\n")}) {
        SCOPED_TRACE(text.toStdString());
        settingsFileHolds(text);
        const NewMazeChoice choice;
        EXPECT_EQ(choice.Style(), Carving::HuntAndKill);
        EXPECT_EQ(choice.Braid(), 0);
        EXPECT_EQ(choice.Id(30, 77), (MazeId{30, 77, Carving::HuntAndKill, 0}));
    }
}

// Every style and braid chosen makes the ids of new mazes and is what the next start finds.
TEST(NewMazeChoice, ChoicesMakeTheIdsAndAreKeptForTheNextStart) {
    settingsFileHolds({});
    for (const CarvingStyle& style : kCarvingStyles) {
        const Carving carving = style.carving;
        for (const int braid : {MIN_BRAID, 25, MAX_BRAID}) {
            SCOPED_TRACE(testing::Message() << style.word << " braid " << braid);
            NewMazeChoice choice;
            choice.ChooseStyle(carving);
            choice.ChooseBraid(braid);
            EXPECT_EQ(choice.Id(12, 5), (MazeId{12, 5, carving, braid}));
            const NewMazeChoice next;
            EXPECT_EQ(next.Style(), carving);
            EXPECT_EQ(next.Braid(), braid);
        }
    }
    // Written as the settings name them, which earlier starts read too.
    NewMazeChoice last;
    last.ChooseStyle(Carving::Wilson);
    last.ChooseBraid(MAX_BRAID);
    ProgramSettings().sync();
    QFile file(ScratchSettingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("Style=wilson")) << text.toStdString();
    EXPECT_TRUE(text.contains("Braid=100")) << text.toStdString();
}

// The route, exit and entrances chosen go into the ids of new mazes and are kept; a route
// across and a maze too thin for them take one entrance; values that name nothing are the
// defaults.
TEST(NewMazeChoice, RouteExitAndEntrancesAreKeptAndMakeTheIds) {
    settingsFileHolds("[Settings]\nRoute=sideways\nExit=middle\nEntrances=9\n");
    {
        const NewMazeChoice choice;
        EXPECT_EQ(choice.Id(12, 5), (MazeId{12, 5}));
    }
    {
        NewMazeChoice choice;
        choice.ChooseRoute(Route::In);
        choice.ChooseExit(ExitPlace::Farthest);
        choice.ChooseEntrances(3);
    }
    NewMazeChoice kept;
    EXPECT_EQ(kept.Id(12, 5),
              (MazeId{12, 5, Carving::HuntAndKill, 0, Route::In, ExitPlace::Farthest, 3}));
    EXPECT_EQ(kept.Id(2, 5).entrances, 1);
    kept.ChooseRoute(Route::Across);
    EXPECT_EQ(kept.Id(12, 5),
              (MazeId{12, 5, Carving::HuntAndKill, 0, Route::Across, ExitPlace::Farthest, 1}));
    EXPECT_EQ(kept.Entrances(), 3);
}

// A level of Generate > Difficulty makes the maze that it picks among the seeds from the given
// one on, by its own seed, and is kept for the next start; without a setting it is any.
TEST(NewMazeChoice, ADifficultyPicksAmongTheSeedsAndIsKept) {
    settingsFileHolds({});
    EXPECT_EQ(NewMazeChoice().Difficulty(), DifficultyLevel::Any);
    NewMazeChoice choice;
    choice.ChooseStyle(Carving::Prim);
    choice.ChooseDifficulty(DifficultyLevel::Hard);
    EXPECT_EQ(choice.Id(8, 40), PickByPercentile(MazeId{8, 40, Carving::Prim, 0}, 90));
    EXPECT_EQ(NewMazeChoice().Difficulty(), DifficultyLevel::Hard);
    choice.ChooseDifficulty(DifficultyLevel::Any);
    EXPECT_EQ(choice.Id(8, 40), (MazeId{8, 40, Carving::Prim, 0}));
    ProgramSettings().sync();
    QFile file(ScratchSettingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Difficulty=any"));
}
