#pragma once

#include <QString>

#include <array>
#include <optional>

// The formats of files for the machines that draw or cut: G-code for a plotter's or a laser's
// controller, DXF R12 for laser software and CAD.
enum class MachineFormat { GCode, Dxf };

// Each format with the words of its file names' extensions, without the dot, in any case.
struct MachineFormatWord {
    MachineFormat format;
    const char* word;
};
inline constexpr std::array<MachineFormatWord, 3> MACHINE_FORMAT_WORDS = {{
    {MachineFormat::GCode, "gcode"},
    {MachineFormat::GCode, "nc"},
    {MachineFormat::Dxf, "dxf"},
}};

// The format a file name's extension names (.gcode, .nc, .dxf, any case), or nothing.
std::optional<MachineFormat> MachineFormatOfFileName(const QString& fileName);
