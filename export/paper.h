#pragma once

#include <QPageSize>
#include <QString>

#include <optional>
#include <string_view>

// The sides that a paper given as WxHmm or WxHin may have, in millimetres.
constexpr int MIN_PAPER_MM = 50;
constexpr int MAX_PAPER_MM = 5000;

// A paper as the command line names it, without Qt's page sizes: one of PAPER_WORDS, or a
// width and a height in millimetres or inches.
struct Paper {
    std::optional<QPageSize::PageSizeId> id; // a paper of PAPER_WORDS
    double width = 0;                        // of any other, in its unit
    double height = 0;
    bool inches = false;

    // The page size of Qt's that the paper is.
    QPageSize PageSize() const;
};

// The paper that a name names, in any case: a word of PAPER_WORDS (a4, letter, ...), WxHmm or
// WxHin (W and H millimetres or inches, with decimals if need be, each side from MIN_PAPER_MM to
// MAX_PAPER_MM); nothing for any other. PaperOfName needs no library; PaperNamed is its page
// size.
std::optional<Paper> PaperOfName(std::string_view name);
std::optional<QPageSize> PaperNamed(const QString& name);

// The paper of the user's locale (LC_PAPER): A4 or Letter, or whatever size it names.
QPageSize LocalePaperSize();
