#include "commands.h"

#include <QString>

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

struct IdsCase {
    const char* what;
    std::vector<CommandBlock> blocks;
    std::vector<StringEntry> strings;
    bool apart;
};

} // namespace

// The check that fails the build finds two blocks that overlap, a block with more rows than
// room, a single id in a block and an id given twice.
TEST(CommandIds, BlocksAndSingleIdsNeverShareAnId) {
    const IdsCase cases[] = {
        {"blocks side by side",
         {{100, 10, 3, false}, {110, 5, 5, false}},
         {{99, ""}, {115, ""}},
         true},
        {"blocks that overlap", {{100, 10, 3, false}, {105, 10, 2, false}}, {}, false},
        {"a sixth row where the next block starts five ids later",
         {{32860, 5, 6, false}, {32865, 4, 4, false}},
         {},
         false},
        {"a single id in a block's room", {{100, 10, 3, true}}, {{105, ""}}, false},
        {"a single id on a row of a block that lists no texts",
         {{100, 10, 3, false}},
         {{101, ""}},
         false},
        {"the texts of a listed row", {{100, 10, 3, true}}, {{101, ""}, {102, ""}}, true},
        {"one id twice", {}, {{7, "a"}, {7, "b"}}, false},
    };
    for (const IdsCase& c : cases)
        EXPECT_EQ(CommandIdsApart(c.blocks, c.strings), c.apart) << c.what;
    EXPECT_TRUE(CommandIdsApart(kCommandBlocks, kStringTable));
}

// Every row of the style and braid blocks has a prompt and a tooltip, and no id past the rows
// has any text.
TEST(CommandIds, EveryStyleAndBraidHasItsTexts) {
    for (const CommandBlock& block : {kStyleIds, kBraidIds}) {
        for (int id = block.first; id < block.first + block.room; ++id) {
            const QString text = QString::fromUtf8(StringText(id));
            SCOPED_TRACE(id);
            if (block.HasRow(id)) {
                EXPECT_GT(text.indexOf(QLatin1Char('\n')), 0);
                EXPECT_FALSE(text.endsWith(QLatin1Char('\n')));
            } else {
                EXPECT_TRUE(text.isEmpty());
            }
        }
    }
    for (const auto& [carving, word, carve] : kCarvingStyles)
        EXPECT_TRUE(kStyleIds.HasRow(StyleCommandId(carving)));
    EXPECT_EQ(QString::fromUtf8(StringText(StyleCommandId(Carving::Wilson))),
              QStringLiteral("Carve so that every possible maze is equally likely\nWilson"));
}

// A QString in a failure message reads as its text.
TEST(TestSupport, PrintsAQStringAsItsText) {
    EXPECT_EQ(testing::PrintToString(QStringLiteral("Maze 5-1234")), "\"Maze 5-1234\"");
    EXPECT_EQ(testing::PrintToString(QString()), "\"\"");
}
