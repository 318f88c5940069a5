#pragma once

#include "carving.h"
#include "difficulty.h"
#include "mazeroute.h"
#include "mazestyle.h"

#include <QList>
#include <QObject>
#include <QSettings>
#include <QString>

#include <optional>
#include <utility>

// The program's settings, in the user's configuration folder under the organization
// "Quillfern" and the application "Zel213" (Quillfern/Zel213.conf). Every key the program
// reads or writes is named here, and every write goes through this file, so that a file that
// cannot be saved is reported (see SettingsSaveReport).
QSettings ProgramSettings();

// Gives the application object the same two names, so that a default-constructed QSettings
// reads the same file.
void ApplySettingsIdentity();

// The ink that View > Black and White chose, "Settings/Ink": black when it says "black",
// otherwise colour.
Ink InkSetting();
void SetInkSetting(Ink ink);

// Whether View > Colour by Distance is on, "Settings/CellColours": the name of the colour map
// when it is, empty or missing when not.
std::optional<Palette> CellColoursSetting();
void SetCellColoursSetting(std::optional<Palette> palette);
// The map that View > Colour Map chose, "Settings/ColourMap", which the colours take when they
// are turned on: viridis when it names no map.
Palette ColourMapSetting();
void SetColourMapSetting(Palette palette);

// The style and the braid that Generate > Style and Generate > Braid chose, "Settings/Style"
// (a carving's name; hunt-and-kill when it names none) and "Settings/Braid" (0 when not set
// or out of range).
Carving StyleSetting();
void SetStyleSetting(Carving carving);
int BraidSetting();
void SetBraidSetting(int braid);
// What Generate > Route, Exit and Entrances chose: "Settings/Route" (out, in or across; out when
// it names none), "Settings/Exit" (top or farthest; top when it names none) and
// "Settings/Entrances" (1 when not set or out of range).
Route RouteSetting();
void SetRouteSetting(Route route);
ExitPlace ExitSetting();
void SetExitSetting(ExitPlace exit);
int EntrancesSetting();
void SetEntrancesSetting(int entrances);
// The level that Generate > Difficulty chose, "Settings/Difficulty" (a level's name; any when
// it names none).
DifficultyLevel DifficultySetting();
void SetDifficultySetting(DifficultyLevel level);

// The pages Print Preview last showed side by side, "Settings/PreviewPages"; 0 when not set.
int PreviewPagesSetting();
void SetPreviewPagesSetting(int pages);

// The two settings the Web Page dialog shows ("Settings/WebPageUrl" and
// "Settings/ContactEmail"), with defaults when they are not set. The program never writes them.
QString WebPageAddressSetting();
QString ContactAddressSetting();

// The best times of solved games, the most recent first: the maze's name and milliseconds,
// an array "BestTimes" of "maze" and "ms". Entries that do not read as a name and a time are
// left out.
using BestTimeList = QList<std::pair<QString, qint64>>;
BestTimeList BestTimesSetting();
void SetBestTimesSetting(const BestTimeList& times);

// Tells when a write of the settings did not reach the file: a folder where the file should
// be, a file that cannot be read or written, a configuration folder that takes no new file.
// The values stay in effect for the run; the next start finds the file as it was.
class SettingsSaveReport : public QObject {
    Q_OBJECT
public:
    static SettingsSaveReport& Instance();

signals:
    // "Settings could not be saved to FILE: REASON", with the system's reason.
    void failed(const QString& message);
};
