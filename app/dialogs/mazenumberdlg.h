#pragma once

#include "mazename.h"
#include "mazesize.h"

#include <optional>

class QString;
class QWidget;

// Asks for a maze's number as captions and the status bar write it: "5-1234" (size 5, seed
// 1234) or "r30-77" (30 rings of cells), with or without "Gyrelith maze" or "Maze" before it,
// or the status bar's word for "Maze" in the window's language.
// Asks again, keeping the text, after one it cannot read. Nothing when cancelled.
std::optional<MazeId> AskMazeNumber(QWidget* parent);

// Reads such a text; nothing when it is not a maze the window can make.
std::optional<MazeId> ReadMazeNumber(const QString& text);
