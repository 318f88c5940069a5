#include "reproduciblepdf.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <optional>

TEST(SourceDateEpoch, IsAWholeNumberOfSecondsOrNothing) {
    const struct {
        const char* value;
        std::optional<qint64> seconds;
    } cases[] = {
        {"0", 0},
        {"1798675200", 1798675200},
        {"253402300799", 253402300799}, // the last second of 9999
        {"253402300800", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5\n", std::nullopt},
        {"1.5", std::nullopt},
        {"12abc", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SourceDateEpoch(QByteArray(c.value)), c.seconds) << '"' << c.value << '"';
}

TEST(PdfDate, IsTheTimeInUtc) {
    EXPECT_EQ(PdfDate(0), "D:19700101000000Z");
    EXPECT_EQ(PdfDate(1798675200), "D:20261231000000Z");
    EXPECT_EQ(PdfDate(1798675200 + 13 * 3600 + 5 * 60 + 9), "D:20261231130509Z");
    EXPECT_EQ(PdfDate(253402300799), "D:99991231235959Z");
}

TEST(StampCreationDate, WritesTheDateOverInTheSameLength) {
    const QByteArray date = "D:20261231000000Z";
    const struct {
        const char* start;
        bool whole;
        const char* stamped;
    } cases[] = {
        {"<<\n/Title (T)\n/CreationDate (D:20270314150926Z)\n>>", true,
         "<<\n/Title (T)\n/CreationDate (D:20261231000000Z)\n>>"},
        // A zone's offset is longer than "Z": spaces after the string keep the length.
        {"/CreationDate (D:20270314203926+05'30')\n>>", true,
         "/CreationDate (D:20261231000000Z)      \n>>"},
        // A title with brackets and the key's words in it has its brackets escaped.
        {"/Title (a\\) /CreationDate \\(D:1\\))\n/CreationDate (D:20270314150926Z)\n", true,
         "/Title (a\\) /CreationDate \\(D:1\\))\n/CreationDate (D:20261231000000Z)\n"},
        // Not yet all of it: nothing changes until the rest comes.
        {"/Title (T)\n/CreationDate (D:2027031", false, "/Title (T)\n/CreationDate (D:2027031"},
        {"%PDF-1.4\n1 0 obj\n<<\n/Title (T)", false, "%PDF-1.4\n1 0 obj\n<<\n/Title (T)"},
        // No room for the date: left as it is.
        {"/CreationDate (D:2027)", true, "/CreationDate (D:2027)"},
    };
    for (const auto& c : cases) {
        QByteArray start = c.start;
        EXPECT_EQ(StampCreationDate(start, date), c.whole) << c.start;
        EXPECT_EQ(start, QByteArray(c.stamped)) << c.start;
        EXPECT_EQ(start.size(), qstrlen(c.start));
    }
}
