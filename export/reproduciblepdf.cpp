#include "reproduciblepdf.h"

#include "savefile.h"

#include <QDateTime>
#include <QHashSeed>
#include <QIODevice>
#include <QPdfWriter>
#include <QTimeZone>

#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

namespace {

constexpr qint64 kLastSecond = 253402300799; // 9999-12-31 23:59:59 UTC
constexpr char kCreationDate[] = "/CreationDate (";
// The creation date stands in the document's information near the start, after the title;
// past this much without it, the file is passed on as it is.
constexpr qsizetype kLongestStart = 1 << 20;

std::mutex g_seedMutex;
int g_seedHolders = 0;

// Holds back the start of the file until its creation date has been written over, then
// passes every write straight on to the target.
class StampingDevice final : public QIODevice {
public:
    StampingDevice(QIODevice* target, QByteArray date) : m_target(target), m_date(std::move(date)) {
        open(QIODevice::WriteOnly);
    }

    bool Release() {
        if (m_passing)
            return m_ok;
        m_passing = true;
        m_ok = WriteAll(*m_target, m_start.constData(), m_start.size());
        m_start.clear();
        return m_ok;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 count) override {
        if (m_passing) {
            m_ok = WriteAll(*m_target, data, count) && m_ok;
            return m_ok ? count : -1;
        }
        m_start.append(data, count);
        if (StampCreationDate(m_start, m_date) || m_start.size() > kLongestStart)
            return Release() ? count : -1;
        return count;
    }

private:
    QIODevice* m_target;
    QByteArray m_date;
    QByteArray m_start;
    bool m_passing = false;
    bool m_ok = true;
};

constexpr char kMediaBox[] = "/MediaBox [0 0 ";
// A line longer than this is part of a stream's data, and passed on without looking at it.
constexpr qsizetype kLongestLine = 1 << 16;

// A number of a PDF box: at most two decimals, no trailing zeros.
QByteArray BoxNumber(double value) {
    QByteArray text = QByteArray::number(value, 'f', 2);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? QByteArray("0") : text;
}

QByteArray BoxLine(const char* name, const QRectF& box) {
    return QByteArray("/") + name + " [" + BoxNumber(box.left()) + ' ' + BoxNumber(box.top()) +
           ' ' + BoxNumber(box.right()) + ' ' + BoxNumber(box.bottom()) + "]\n";
}

} // namespace

class PageBoxesDevice final : public QIODevice {
public:
    PageBoxesDevice(QIODevice* target, TrimBoxOf trimBox)
        : m_target(target), m_trimBox(std::move(trimBox)) {
        open(QIODevice::WriteOnly);
    }

    // Passes on the line held back; false when the target refused a write.
    bool Release() {
        pass(m_line);
        m_line.clear();
        return m_ok;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 count) override {
        const char* end = data + count;
        while (data < end) {
            const char* newline = static_cast<const char*>(std::memchr(data, '\n', end - data));
            const char* stop = newline ? newline + 1 : end;
            m_line.append(data, stop - data);
            data = stop;
            if (newline) {
                line(m_line);
                m_line.clear();
            } else if (m_line.size() > kLongestLine) {
                // Stream data: its end is no line of the file's structure either.
                pass(m_line);
                m_line.clear();
                m_inData = true;
            }
        }
        return m_ok ? count : -1;
    }

private:
    void pass(const QByteArray& bytes) {
        m_in += bytes.size();
        m_ok = WriteAll(*m_target, bytes.constData(), bytes.size()) && m_ok;
    }
    void add(const QByteArray& bytes) {
        m_added.push_back({m_in, bytes.size()});
        m_ok = WriteAll(*m_target, bytes.constData(), bytes.size()) && m_ok;
    }
    // How far a byte at offset of the file as written moves in the file as passed on.
    qint64 shift(qint64 offset) const {
        qint64 by = 0;
        for (const Added& added : m_added) {
            if (added.at <= offset)
                by += added.size;
        }
        return by;
    }

    void line(const QByteArray& text) {
        const bool inData = std::exchange(m_inData, false);
        const bool afterStartXref = std::exchange(m_afterStartXref, false);
        if (inData) {
            pass(text);
        } else if (text.startsWith(kMediaBox) && text.endsWith("]\n")) {
            const QList<QByteArray> sides =
                text.mid(qsizetype(sizeof(kMediaBox)) - 1).chopped(2).split(' ');
            bool wide = false;
            bool high = false;
            const QSizeF media(sides.value(0).toDouble(&wide), sides.value(1).toDouble(&high));
            pass(text);
            if (sides.size() == 2 && wide && high)
                add(BoxLine("BleedBox", QRectF(QPointF(0, 0), media)) +
                    BoxLine("TrimBox", m_trimBox(m_pages++, media)));
        } else if (text == "xref\n") {
            m_xref = true;
            m_xrefAt = m_in;
            pass(text);
        } else if (m_xref && text.size() >= 19 && text.at(10) == ' ' && text.at(16) == ' ') {
            bool number = false;
            const qint64 offset = text.left(10).toLongLong(&number);
            if (number && text.at(17) == 'n') {
                m_in += text.size();
                const QByteArray moved =
                    QByteArray::number(offset + shift(offset)).rightJustified(10, '0') +
                    text.mid(10);
                m_ok = WriteAll(*m_target, moved.constData(), moved.size()) && m_ok;
            } else {
                pass(text);
            }
        } else if (afterStartXref && m_xrefAt >= 0) {
            m_in += text.size();
            const QByteArray moved = QByteArray::number(m_xrefAt + shift(m_xrefAt)) + '\n';
            m_ok = WriteAll(*m_target, moved.constData(), moved.size()) && m_ok;
        } else {
            if (text.startsWith("trailer"))
                m_xref = false;
            m_afterStartXref = text == "startxref\n";
            pass(text);
        }
    }

    struct Added {
        qint64 at;   // the offset in the file as written before which the bytes went in
        qint64 size; // how many
    };
    QIODevice* m_target;
    TrimBoxOf m_trimBox;
    QByteArray m_line;
    qint64 m_in = 0; // bytes of the file as written, passed on so far
    std::vector<Added> m_added;
    int m_pages = 0;
    bool m_inData = false;
    bool m_xref = false;
    qint64 m_xrefAt = -1;
    bool m_afterStartXref = false;
    bool m_ok = true;
};

std::optional<qint64> SourceDateEpoch(const QByteArray& value) {
    if (value.isEmpty() || value.size() > 12)
        return std::nullopt;
    qint64 seconds = 0;
    for (const char c : value) {
        if (c < '0' || c > '9')
            return std::nullopt;
        seconds = seconds * 10 + (c - '0');
    }
    if (seconds > kLastSecond)
        return std::nullopt;
    return seconds;
}

std::optional<qint64> SourceDateEpoch() {
    return SourceDateEpoch(qgetenv("SOURCE_DATE_EPOCH"));
}

QByteArray PdfDate(qint64 seconds) {
    const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
    return "D:" + time.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + 'Z';
}

bool StampCreationDate(QByteArray& start, const QByteArray& date) {
    const qsizetype key = start.indexOf(kCreationDate);
    if (key < 0)
        return false;
    // Qt writes the date as "D:" and digits with "Z" or an offset such as "+05'30'"; the title
    // before it has its brackets escaped, so the first ")" after the key ends the date.
    const qsizetype from = key + qsizetype(sizeof(kCreationDate)) - 2;
    const qsizetype close = start.indexOf(')', from);
    if (close < 0)
        return false;
    const qsizetype length = close - from + 1;
    const QByteArray stamped = '(' + date + ')';
    if (stamped.size() <= length)
        start.replace(from, length, stamped + QByteArray(length - stamped.size(), ' '));
    return true;
}

FixedHashOrder::FixedHashOrder() {
    const std::lock_guard lock(g_seedMutex);
    if (g_seedHolders++ == 0)
        QHashSeed::setDeterministicGlobalSeed();
}

FixedHashOrder::~FixedHashOrder() {
    const std::lock_guard lock(g_seedMutex);
    // A random seed again for the hashes made from now on; Qt keeps it at zero when
    // QT_HASH_SEED=0 asks for that.
    if (--g_seedHolders == 0)
        QHashSeed::resetRandomGlobalSeed();
}

struct ReproduciblePdf::Impl {
    Impl(QIODevice* device, TrimBoxOf trimBox) : writer(target(device, std::move(trimBox))) {}

    QIODevice* target(QIODevice* device, TrimBoxOf trimBox) {
        if (trimBox) {
            boxes = std::make_unique<PageBoxesDevice>(device, std::move(trimBox));
            device = boxes.get();
        }
        if (const std::optional<qint64> epoch = SourceDateEpoch()) {
            stamping = std::make_unique<StampingDevice>(device, PdfDate(*epoch));
            return stamping.get();
        }
        return device;
    }

    // Declared first: the writer is made and destroyed while the order is fixed.
    FixedHashOrder order;
    std::unique_ptr<PageBoxesDevice> boxes;
    std::unique_ptr<StampingDevice> stamping;
    QPdfWriter writer;
};

ReproduciblePdf::ReproduciblePdf(QIODevice* device, TrimBoxOf trimBox)
    : m_impl(std::make_unique<Impl>(device, std::move(trimBox))) {}

ReproduciblePdf::~ReproduciblePdf() = default;

QPdfWriter& ReproduciblePdf::Writer() {
    return m_impl->writer;
}

bool ReproduciblePdf::Finish() {
    // The stamping device writes into the boxes' one.
    const bool stamped = !m_impl->stamping || m_impl->stamping->Release();
    return (!m_impl->boxes || m_impl->boxes->Release()) && stamped;
}
