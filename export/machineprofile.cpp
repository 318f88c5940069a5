/*
 * Makes the default profile of a machine and reads the text of a machine file over a profile. The
 * reader splits the text into names and values and hands each pair to one Settings object, which
 * finds the field, checks the value and stores it. Messages travel back as strings, where an empty
 * one means success, and the reader puts the line number in front. A value out of range is
 * refused, not clamped.
 */
#include "machineprofile.h"

#include <QStringList>

#include <cctype>
#include <cmath>

namespace {

PenMove command(const char* line) {
    return {QByteArray(line), std::nullopt};
}

PenMove height(double z) {
    return {QByteArray(), z};
}

QString quoted(const QByteArray& text) {
    return QLatin1Char('\'') + QString::fromUtf8(text) + QLatin1Char('\'');
}

QString numberText(double n) {
    return QString::number(n);
}

// A decimal number, with a sign when negative allowed: "12", "0.5", "-1.5".
std::optional<double> decimal(const QByteArray& text, bool negative) {
    QByteArray digits = text;
    if (negative && digits.startsWith('-'))
        digits.remove(0, 1);
    // A lone point is no number, but ".5" and "5." both pass.
    if (digits.isEmpty() || digits.count('.') > 1 || digits == "." || digits.contains('-') ||
        digits.contains('+'))
        return std::nullopt;
    for (const char c : digits) {
        if ((c < '0' || c > '9') && c != '.')
            return std::nullopt;
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// A line of G-code as a machine file may give it: printable ASCII only.
bool isGCodeLine(const QByteArray& text) {
    // A byte above 0x7f is refused whether char is signed or not: it is either negative, and so
    // below 0x20, or above 0x7e. Tabs are refused too, and an empty text passes.
    for (const char c : text) {
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    return true;
}

// Applies one setting to profile; says why it is malformed, or nothing.
class Settings {
public:
    // Keeps a reference, so the profile must outlive this object.
    explicit Settings(MachineProfile& profile) : m_profile(profile) {}

    // Names must arrive in lower case, as the reader passes them. A field keeps its old value when
    // its new one is refused. For a repeated name the last value holds, except that start and end
    // gather their lines.
    QString Apply(const QByteArray& name, const QByteArray& value) {
        if (name == "start")
            return lines(m_profile.start, m_startGiven, value, name);
        if (name == "end")
            return lines(m_profile.end, m_endGiven, value, name);
        if (name == "up")
            return penMove(m_profile.up, value, name);
        if (name == "down")
            return penMove(m_profile.down, value, name);
        if (name == "draw-feed")
            return feed(m_profile.drawFeed, value, name);
        if (name == "travel-feed")
            return feed(m_profile.travelFeed, value, name);
        if (name == "engrave-feed")
            return feed(m_profile.engrave.feed, value, name);
        if (name == "score-feed")
            return feed(m_profile.score.feed, value, name);
        if (name == "cut-feed")
            return feed(m_profile.cut.feed, value, name);
        if (name == "power")
            return power(m_profile.power, value, name);
        if (name == "engrave-power")
            return power(m_profile.engrave.power, value, name);
        if (name == "score-power")
            return power(m_profile.score.power, value, name);
        if (name == "cut-power")
            return power(m_profile.cut.power, value, name);
        if (name == "dwell")
            return number(m_profile.dwell, value, name, 0, MachineProfile::MAX_DWELL, "seconds");
        if (name == "tolerance")
            return number(m_profile.tolerance, value, name, MachineProfile::MIN_TOLERANCE,
                          MachineProfile::MAX_TOLERANCE, "millimetres");
        if (name == "arcs") {
            if (value == "g2g3" || value == "lines") {
                m_profile.arcs = value == "g2g3";
                return {};
            }
            return invalid(name, value, QStringLiteral("g2g3 or lines"));
        }
        // The message lists the names from the table, so a new setting needs both a branch above
        // and an entry there.
        QStringList names;
        for (const char* setting : MACHINE_SETTINGS)
            names << QLatin1String(setting);
        return QStringLiteral("unknown setting %1: give %2")
            .arg(quoted(name), names.join(QStringLiteral(", ")));
    }

private:
    static QString invalid(const QByteArray& name, const QByteArray& value, const QString& give) {
        return QStringLiteral("invalid %1 %2: give %3")
            .arg(QString::fromUtf8(name), quoted(value), give);
    }

    QString lines(QList<QByteArray>& to, bool& given, const QByteArray& value,
                  const QByteArray& name) {
        if (!isGCodeLine(value) || value.contains('{'))
            return invalid(name, value, QStringLiteral("a line of G-code in plain ASCII"));
        // The first line given replaces the profile's own lines and later ones are added after it.
        // Two end lines therefore leave just those two, without the default G0 X0 Y0.
        if (!given)
            to.clear();
        given = true;
        // An empty value adds nothing but has already cleared the defaults, so "end =" alone
        // leaves no closing lines.
        if (!value.isEmpty())
            to.append(value);
        return {};
    }

    static QString penMove(PenMove& to, const QByteArray& value, const QByteArray& name) {
        const QString give = QStringLiteral("a line of G-code such as M3 S1000, or z HEIGHT "
                                            "in millimetres such as z 2");
        // The space decides: "z 2" is a height of 2 millimetres, while "Z2" falls through and is
        // kept as a line of G-code.
        if (value.size() > 1 && (value[0] == 'z' || value[0] == 'Z') && value[1] == ' ') {
            const std::optional<double> z = decimal(value.mid(1).trimmed(), true);
            if (!z || std::abs(*z) > MachineProfile::MAX_HEIGHT)
                return invalid(name, value, give);
            to = height(*z);
            return {};
        }
        QByteArray rest = value;
        // Only the copy is filled in, for the checks below. "M3 S{power}" is tested as "M3 S0" and
        // passes, whereas another name in braces leaves a brace behind and is refused.
        rest.replace("{power}", "0");
        // A word of G-code opens the line: a letter and its number, such as M3 or G1.
        const bool opensWithWord =
            rest.size() > 1 && std::isalpha(static_cast<unsigned char>(rest[0])) &&
            (std::isdigit(static_cast<unsigned char>(rest[1])) || rest[1] == '-');
        if (!opensWithWord || !isGCodeLine(value) || rest.contains('{') || rest.contains('}'))
            return invalid(name, value, give);
        // Stores the text with its placeholder still in it, and replaces the whole move, so a
        // height set before does not remain beside the command.
        to = {value, std::nullopt};
        return {};
    }

    static QString number(double& to, const QByteArray& value, const QByteArray& name, double min,
                          double max, const char* unit) {
        // No sign is allowed, so "-1" fails here before the range is looked at. Both limits belong
        // to the range.
        const std::optional<double> n = decimal(value, false);
        if (!n || *n < min || *n > max)
            return invalid(name, value,
                           QStringLiteral("%1 from %2 to %3")
                               .arg(QLatin1String(unit), numberText(min), numberText(max)));
        to = *n;
        return {};
    }

    static QString feed(double& to, const QByteArray& value, const QByteArray& name) {
        return number(to, value, name, MachineProfile::MIN_FEED, MachineProfile::MAX_FEED,
                      "millimetres a minute");
    }

    static QString power(double& to, const QByteArray& value, const QByteArray& name) {
        return number(to, value, name, 0, MachineProfile::MAX_POWER, "a power");
    }

    MachineProfile& m_profile;
    // These last as long as the object, so a single one must serve the whole file; a fresh one for
    // each line would clear the start and end lines again and again.
    bool m_startGiven = false;
    bool m_endGiven = false;
};

} // namespace

std::optional<Machine> MachineNamed(std::string_view word) {
    // Only the given word is lowered, so an entry in the table has to be in lower case to be
    // found.
    const QByteArray lower = QByteArray(word.data(), static_cast<qsizetype>(word.size())).toLower();
    for (const MachineWord& entry : MACHINE_WORDS) {
        if (lower == entry.word)
            return entry.machine;
    }
    return std::nullopt;
}

// Fields not set here keep the defaults of MachineProfile. The engrave, score and cut values are
// filled in for the pen machines as well.
MachineProfile MachineProfileOf(Machine machine) {
    MachineProfile profile;
    profile.end = {"G0 X0 Y0"};
    switch (machine) {
    case Machine::PenServo:
        // A servo that lifts the pen, driven as the spindle: it needs a moment to turn.
        profile.name = "pen-servo";
        profile.up = command("M5");
        profile.down = command("M3 S{power}");
        profile.power = 90;
        profile.drawFeed = 2000;
        profile.travelFeed = 4000;
        profile.dwell = 0.15;
        break;
    case Machine::PenZ:
        profile.name = "pen-z";
        profile.up = height(2);
        profile.down = height(0);
        profile.drawFeed = 1500;
        profile.travelFeed = 3000;
        break;
    case Machine::Laser:
        profile.name = "laser";
        profile.up = command("M5");
        profile.down = command("M3 S{power}");
        profile.drawFeed = 1000;
        profile.travelFeed = 3000;
        break;
    }
    // Engraving is light and quick, scoring marks the sheet, cutting goes through it slowly.
    profile.engrave = {300, 3000};
    profile.score = {500, 2000};
    profile.cut = {1000, 400};
    return profile;
}

bool ReadMachineFile(const QByteArray& text, MachineProfile& profile, QString& error) {
    // Settings go into a copy that is handed over after the last line, so a file with an error
    // anywhere leaves the caller's profile untouched.
    MachineProfile read = profile;
    Settings settings(read);
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray trimmed = line.trimmed();
        // A # opens a comment only at the start of a line; after a value it is part of that value.
        if (trimmed.isEmpty() || trimmed.startsWith('#'))
            continue;
        // Blank lines and comments are counted too, so the number agrees with a text editor's.
        const QString where = QStringLiteral("line %1: ").arg(i + 1);
        // The first equals sign splits the line, and any later one stays in the value. The name is
        // lowered, but the value keeps its case.
        const qsizetype equals = trimmed.indexOf('=');
        if (equals < 0) {
            error = where + QStringLiteral("%1 is not a setting: give NAME = VALUE")
                                .arg(quoted(trimmed.left(60)));
            return false;
        }
        const QByteArray name = trimmed.left(equals).trimmed().toLower();
        const QByteArray value = trimmed.mid(equals + 1).trimmed();
        if (const QString why = settings.Apply(name, value); !why.isEmpty()) {
            error = where + why;
            return false;
        }
    }
    profile = read;
    return true;
}
