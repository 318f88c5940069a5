#pragma once

#include "mazemodel.h"
#include "savefile.h"

#include <QByteArray>
#include <QString>

#include <optional>

#include <array>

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

// The mesh as a binary STL file in millimetres: each triangle with its unit normal.
QByteArray StlBytes(const ModelMesh& mesh, const QString& name);

// The mesh as a 3MF package in millimetres, one object named name; empty, with error set,
// when it could not be made.
QByteArray ThreeMfBytes(const ModelMesh& mesh, const QString& name, QString& error);

// Writes the maze's model in format to path, whole or not at all, as the command line and the
// window's Export both do; false with error set when it could not. The caller has checked that
// the maze is not too fine at size (FinenessOf).
bool WriteModelFile(const FilePath& path, const CMaze& maze, const MazeStyle& style,
                    const ModelSize& size, ModelFormat format, const QString& name, QString& error);
