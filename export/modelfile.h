#pragma once

#include "mazemodel.h"
#include "savefile.h"

#include "mazeid.h"
#include "mazestyle.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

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

// The mesh as a 3MF package in millimetres, one object named name, placed on the build plate:
// its box's corner nearest the origin at the origin, the plate's front left corner. The
// package's entries are dated by SOURCE_DATE_EPOCH when it can be read, and 1980-01-01 00:00
// otherwise, so that the same mesh gives the same bytes. Empty, with error set, when it could
// not be made.
QByteArray ThreeMfBytes(const ModelMesh& mesh, const QString& name, QString& error);

// One part of a model printed in several colours: a closed solid and its name.
struct ModelPart {
    QString name;
    ModelMesh mesh;
};

// The parts' names: the disc, the walls on it, and the ridge along the solution.
inline constexpr const char* FLOOR_PART = "floor";
inline constexpr const char* WALLS_PART = "walls";
inline constexpr const char* ROUTE_PART = "solution";

// The parts as one 3MF package, as ThreeMfBytes of one mesh does it: each part an object of its
// own name with a build item, all moved onto the plate alike so that they fit together, the
// package titled name.
QByteArray ThreeMfBytes(const std::vector<ModelPart>& parts, const QString& name, QString& error);

// The file of one part of a model written in parts as STL files: the name of path without its
// extension, a dash, the part's name and the extension (maze.stl, maze-floor.stl).
FilePath PartFileName(const FilePath& path, const QString& part);

// What a model file holds: the maze, which id names (FormatMazeName), its walls as wide
// against the rings as the style's line weight draws them or size.wall, and the model's size;
// whether it is made in parts, and then whether the solution is one of them (the maze solved).
struct PrintedMaze {
    const CMaze& maze;
    MazeId id;
    MazeStyle style;
    ModelSize size;
    bool parts = false;
    bool solution = false;
};

// The parts of the model: its floor and its walls, then with model.solution the ridge along
// the route; nothing when one cannot be made at this size.
std::optional<std::vector<ModelPart>> ModelPartsOf(const PrintedMaze& model);

// Writes the maze's model in format to path, whole or not at all, as the command line and the
// window's Export both do; in parts, a 3MF package holds them all and STL files are written one
// a part beside path (PartFileName), all or none. False with error set when it could not. The
// caller has checked that the maze is not too fine at its size (FinenessOf).
bool WriteModelFile(const FilePath& path, const PrintedMaze& model, ModelFormat format,
                    QString& error);
