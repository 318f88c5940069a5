#pragma once

#include <QPageSize>
#include <QString>

#include <optional>

// The sides that a paper given as WxHmm or WxHin may have, in millimetres.
constexpr int MIN_PAPER_MM = 50;
constexpr int MAX_PAPER_MM = 5000;

// The paper that a name names, in any case: a word of PAPER_WORDS (a4, letter, ...), WxHmm or
// WxHin (W and H millimetres or inches, with decimals if need be, each side from MIN_PAPER_MM to
// MAX_PAPER_MM); nothing for any other.
std::optional<QPageSize> PaperNamed(const QString& name);

// The paper of the user's locale (LC_PAPER): A4 or Letter, or whatever size it names.
QPageSize LocalePaperSize();
