/*
 * Reads and writes the program's stored settings through short-lived QSettings objects, made by
 * ProgramSettings with one identity. Choices such as ink or style are stored as words, and the
 * reader replaces a missing or unknown word with a default. Writes end in save, which syncs at
 * once and, on an access error, looks for the reason and emits it through the shared
 * SettingsSaveReport. The setters return nothing, so a caller learns of a failure only from that
 * signal.
 */
#include "settings.h"

#include "commands.h"
#include "quoted.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// These names are the keys in the users' settings files. Changing one makes the value stored under
// the old name unreachable, and the reader falls back to its default.
constexpr char kInkKey[] = "Settings/Ink";
constexpr char kCellColoursKey[] = "Settings/CellColours";
constexpr char kColourMapKey[] = "Settings/ColourMap";
constexpr char kPreviewPagesKey[] = "Settings/PreviewPages";
constexpr char kStyleKey[] = "Settings/Style";
constexpr char kBraidKey[] = "Settings/Braid";
constexpr char kRouteKey[] = "Settings/Route";
constexpr char kExitKey[] = "Settings/Exit";
constexpr char kEntrancesKey[] = "Settings/Entrances";
constexpr char kDifficultyKey[] = "Settings/Difficulty";
constexpr char kWebPageKey[] = "Settings/WebPageUrl";
constexpr char kContactKey[] = "Settings/ContactEmail";
constexpr char kBestTimesArray[] = "BestTimes";
constexpr char kBestTimeMaze[] = "maze";
constexpr char kBestTimeMilliseconds[] = "ms";

constexpr char kDefaultWebPage[] = "https://gyrelith.example.org/";
constexpr char kDefaultContact[] = "gyrelith@example.org";

QString organization() {
    return QStringLiteral("Quillfern");
}

QString application() {
    return QString::fromUtf8(StringText(AFX_IDS_APP_TITLE));
}

QString key(const char* name) {
    return QString::fromLatin1(name);
}

// Why the settings file cannot be written, as an errno value; 0 when nothing is found. The
// checks use the process's effective user, as the write itself does.
int whyUnsavable(const QString& fileName) {
    const QByteArray file = QFile::encodeName(fileName);
    struct stat status {};
    // When stat fails, as for a file not yet made, the file checks are skipped and the folder
    // decides.
    if (::stat(file.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return EISDIR;
        // The file is read before it is written, so an unreadable file is not replaced.
        for (const int mode : {O_RDONLY, O_WRONLY}) {
            // Opened without O_CREAT or O_TRUNC, so the probe leaves the contents alone.
            // O_NONBLOCK keeps the open from waiting on a pipe, and O_NOCTTY keeps a terminal from
            // becoming the controlling one.
            const int fd = ::open(file.constData(), mode | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
            if (fd < 0)
                return errno;
            ::close(fd);
        }
    }
    // A new file is made in the folder, or the folder is made first: the nearest folder that
    // exists must take new entries.
    QString folder = QFileInfo(fileName).absolutePath();
    while (!QFileInfo::exists(folder) && !QDir(folder).isRoot())
        folder = QFileInfo(folder).absolutePath();
    if (!QFileInfo(folder).isDir())
        return ENOTDIR;
    // Adding an entry to a folder takes both write and search permission.
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return errno;
    return 0;
}

// Writes what settings holds to its file, and reports it when that could not be done.
void save(QSettings& settings) {
    // QSettings delays its writing, so the status tells about this write only after sync.
    settings.sync();
    if (settings.status() != QSettings::AccessError)
        return;
    // The reason is worked out after the fact, because QSettings reports only that access failed.
    // If the checks find nothing, the message says "Unknown error".
    const int error = whyUnsavable(settings.fileName());
    const QString reason = error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                                      : QCoreApplication::translate("Settings", "Unknown error");
    emit SettingsSaveReport::Instance().failed(
        QCoreApplication::translate("Settings", "Settings could not be saved to %1: %2")
            .arg(Quoted(QDir::toNativeSeparators(settings.fileName())), reason));
}

void setValue(const char* name, const QVariant& value) {
    QSettings settings = ProgramSettings();
    settings.setValue(key(name), value);
    save(settings);
}

} // namespace

QSettings ProgramSettings() {
    // QSettings can be neither copied nor moved. Returning it works because the object is built
    // directly in the caller, so it must stay an unnamed temporary here.
    return QSettings(organization(), application());
}

void ApplySettingsIdentity() {
    // Sets the same two names for the whole application, so a QSettings made elsewhere without
    // names uses the same store.
    QCoreApplication::setOrganizationName(organization());
    QCoreApplication::setApplicationName(application());
}

Ink InkSetting() {
    const QString name = ProgramSettings().value(key(kInkKey)).toString();
    return InkNamed(name.toStdString()).value_or(Ink::Colour);
}

void SetInkSetting(Ink ink) {
    setValue(kInkKey, QString::fromUtf8(InkName(ink)));
}

std::optional<Palette> CellColoursSetting() {
    const QString name = ProgramSettings().value(key(kCellColoursKey)).toString();
    // An empty result means that no palette is chosen. A name that PaletteNamed does not know ends
    // the same way, whereas ColourMapSetting falls back to Viridis.
    return PaletteNamed(name.toStdString());
}

void SetCellColoursSetting(std::optional<Palette> palette) {
    setValue(kCellColoursKey, palette ? QString::fromUtf8(PaletteName(*palette)) : QString());
}

Palette ColourMapSetting() {
    const QString name = ProgramSettings().value(key(kColourMapKey)).toString();
    return PaletteNamed(name.toStdString()).value_or(Palette::Viridis);
}

void SetColourMapSetting(Palette palette) {
    setValue(kColourMapKey, QString::fromUtf8(PaletteName(palette)));
}

Carving StyleSetting() {
    const QString name = ProgramSettings().value(key(kStyleKey)).toString();
    return CarvingNamed(name.toStdString()).value_or(Carving::HuntAndKill);
}

void SetStyleSetting(Carving carving) {
    setValue(kStyleKey, QString::fromUtf8(CarvingName(carving)));
}

int BraidSetting() {
    bool ok = false;
    const int braid = ProgramSettings().value(key(kBraidKey)).toInt(&ok);
    // A value that is not a number or lies outside the limits becomes 0 instead of being moved to
    // the nearest limit. SetBraidSetting does not check the range, so this is where it is
    // enforced.
    return ok && braid >= MIN_BRAID && braid <= MAX_BRAID ? braid : 0;
}

void SetBraidSetting(int braid) {
    setValue(kBraidKey, braid);
}

Route RouteSetting() {
    const QString word = ProgramSettings().value(key(kRouteKey)).toString();
    return RouteNamed(word.toStdString()).value_or(Route::Out);
}

void SetRouteSetting(Route route) {
    setValue(kRouteKey, QString::fromUtf8(RouteWord(route)));
}

ExitPlace ExitSetting() {
    const QString word = ProgramSettings().value(key(kExitKey)).toString();
    return ExitNamed(word.toStdString()).value_or(ExitPlace::Top);
}

void SetExitSetting(ExitPlace exit) {
    setValue(kExitKey, QString::fromUtf8(ExitWord(exit)));
}

int EntrancesSetting() {
    bool ok = false;
    const int entrances = ProgramSettings().value(key(kEntrancesKey)).toInt(&ok);
    // As with the braid, a bad or out-of-range value is replaced, here by 1, and the setter stores
    // what it is given.
    return ok && entrances >= MIN_ENTRANCES && entrances <= MAX_ENTRANCES ? entrances : 1;
}

void SetEntrancesSetting(int entrances) {
    setValue(kEntrancesKey, entrances);
}

DifficultyLevel DifficultySetting() {
    const QString name = ProgramSettings().value(key(kDifficultyKey)).toString();
    return DifficultyLevelNamed(name.toStdString()).value_or(DifficultyLevel::Any);
}

void SetDifficultySetting(DifficultyLevel level) {
    setValue(kDifficultyKey, QString::fromUtf8(DifficultyLevelName(level)));
}

int PreviewPagesSetting() {
    // Zero stands for no stored choice, and text that is not a number also reads as 0.
    // PrintSession relies on this to decide whether to write the setting back.
    return ProgramSettings().value(key(kPreviewPagesKey), 0).toInt();
}

void SetPreviewPagesSetting(int pages) {
    setValue(kPreviewPagesKey, pages);
}

QString WebPageAddressSetting() {
    // The default applies only when the key is absent; a stored empty text is returned as it is.
    return ProgramSettings().value(key(kWebPageKey), key(kDefaultWebPage)).toString();
}

QString ContactAddressSetting() {
    return ProgramSettings().value(key(kContactKey), key(kDefaultContact)).toString();
}

BestTimeList BestTimesSetting() {
    QSettings settings = ProgramSettings();
    BestTimeList times;
    const int count = settings.beginReadArray(key(kBestTimesArray));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        bool ok = false;
        const qint64 ms = settings.value(key(kBestTimeMilliseconds)).toLongLong(&ok);
        const QString maze = settings.value(key(kBestTimeMaze)).toString();
        // Damaged entries are dropped one by one, so the list can be shorter than the stored
        // count. A time of 0 is accepted, a negative one is not.
        if (ok && ms >= 0 && !maze.isEmpty())
            times.append({maze, ms});
    }
    settings.endArray();
    return times;
}

void SetBestTimesSetting(const BestTimeList& times) {
    QSettings settings = ProgramSettings();
    // The old array goes first, since writing a shorter one does not delete the entries past its
    // end: going from five times to three would leave the fourth and fifth in the file.
    settings.remove(key(kBestTimesArray));
    // The size is passed explicitly, so an empty list is stored as an array of size 0.
    settings.beginWriteArray(key(kBestTimesArray), static_cast<int>(times.size()));
    for (int i = 0; i < times.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(key(kBestTimeMaze), times[i].first);
        settings.setValue(key(kBestTimeMilliseconds), times[i].second);
    }
    settings.endArray();
    save(settings);
}

SettingsSaveReport& SettingsSaveReport::Instance() {
    // Made on first use and kept until the program exits, so listeners connect to the same object
    // that save emits from.
    static SettingsSaveReport report;
    return report;
}
