#pragma once

#include "mazemodel.h"
#include "savefile.h"

#include "mazeid.h"
#include "mazestyle.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

// The formats of printable models: binary STL and 3MF.
enum class ModelFormat { Stl, ThreeMf };

// Each model format with its word: the extension of its files without the dot, in any case.
struct ModelFormatWord {
    ModelFormat format;
    const char* word;
};
inline constexpr std::array<ModelFormatWord, 2> MODEL_FORMAT_WORDS = {{
    {ModelFormat::Stl, "stl"},
    {ModelFormat::ThreeMf, "3mf"},
}};

// The format a file name's extension names (.stl, .3mf, any case), or nothing.
std::optional<ModelFormat> ModelFormatOfFileName(const QString& fileName);
// The same for a path given as bytes, without a library.
std::optional<ModelFormat> ModelFormatOfPath(std::string_view path);

// The mesh as a binary STL file in millimetres: each triangle with its unit normal.
QByteArray StlBytes(const ModelMesh& mesh, const QString& name);

// The mesh as a 3MF package in millimetres, one object named name, placed on the build plate:
// its box's corner nearest the origin at the origin, the plate's front left corner. The
// package's entries are dated by SOURCE_DATE_EPOCH when it can be read, and 1980-01-01 00:00
// otherwise, so that the same mesh gives the same bytes. Empty, with error set, when it could
// not be made.
QByteArray ThreeMfBytes(const ModelMesh& mesh, const QString& name, QString& error);

// What a model file holds: the maze, which id names (FormatMazeName), its walls as wide
// against the rings as the style's line weight draws them, and the model's size.
struct PrintedMaze {
    const CMaze& maze;
    MazeId id;
    MazeStyle style;
    ModelSize size;
};

// Writes the maze's model in format to path, whole or not at all, as the command line and the
// window's Export both do; false with error set when it could not. The caller has checked that
// the maze is not too fine at its size (FinenessOf).
bool WriteModelFile(const FilePath& path, const PrintedMaze& model, ModelFormat format,
                    QString& error);
