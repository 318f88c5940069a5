#include "reproduciblepdf.h"

#include "savefile.h"

#include <QDateTime>
#include <QHashSeed>
#include <QIODevice>
#include <QPdfWriter>
#include <QTimeZone>

#include <mutex>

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

} // namespace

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
    explicit Impl(QIODevice* device) : writer(target(device)) {}

    QIODevice* target(QIODevice* device) {
        if (const std::optional<qint64> epoch = SourceDateEpoch()) {
            stamping = std::make_unique<StampingDevice>(device, PdfDate(*epoch));
            return stamping.get();
        }
        return device;
    }

    // Declared first: the writer is made and destroyed while the order is fixed.
    FixedHashOrder order;
    std::unique_ptr<StampingDevice> stamping;
    QPdfWriter writer;
};

ReproduciblePdf::ReproduciblePdf(QIODevice* device) : m_impl(std::make_unique<Impl>(device)) {}

ReproduciblePdf::~ReproduciblePdf() = default;

QPdfWriter& ReproduciblePdf::Writer() {
    return m_impl->writer;
}

bool ReproduciblePdf::Finish() {
    return !m_impl->stamping || m_impl->stamping->Release();
}
