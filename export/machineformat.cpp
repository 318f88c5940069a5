/*
 * Matches the name's end with the dot included, so a bare "nc" gives nothing.
 */
#include "machineformat.h"

std::optional<MachineFormat> MachineFormatOfFileName(const QString& fileName) {
    for (const MachineFormatWord& entry : MACHINE_FORMAT_WORDS) {
        if (fileName.endsWith(QLatin1Char('.') + QLatin1String(entry.word), Qt::CaseInsensitive))
            return entry.format;
    }
    return std::nullopt;
}
