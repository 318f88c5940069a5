#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

class QIODevice;
class QPdfWriter;

// The time that SOURCE_DATE_EPOCH gives, in seconds since 1970 UTC: a whole number written
// with digits only, from 0 to the last second of the year 9999. Nothing when the variable is
// unset, empty or anything else.
std::optional<qint64> SourceDateEpoch();
std::optional<qint64> SourceDateEpoch(const QByteArray& value);

// A PDF date of that time in UTC: "D:20261231000000Z".
QByteArray PdfDate(qint64 seconds);

// Writes date over the creation date in the start of a PDF file, the date's string padded with
// spaces to the length it had, so that every offset after it stays right. True once start holds
// the creation date's whole string, whether it could be written over or not; false while more
// of the file is needed.
bool StampCreationDate(QByteArray& start, const QByteArray& date);

// While one lives, every QHash made gets the same seed in every process, so that Qt's PDF
// engine writes its fonts, whose table it keeps in a hash, in the same order every time.
// Hashes made before or after keep their own seeds. Safe to hold on several threads at once.
class FixedHashOrder {
public:
    FixedHashOrder();
    ~FixedHashOrder();
    FixedHashOrder(const FixedHashOrder&) = delete;
    FixedHashOrder& operator=(const FixedHashOrder&) = delete;
};

// The trim box of a page, the size of the finished page, given the page's index from 0 and the
// size of its media box; both in points, from the media box's lower left corner, y upward.
using TrimBoxOf = std::function<QRectF(int page, QSizeF media)>;

// Gives every page of a PDF file, as it passes, a bleed box equal to its media box and the
// trim box that trimBox gives, and moves the cross-reference table's offsets by the bytes added.
// Holds back at most the line it is in.
class PageBoxesDevice;

// A PDF writer onto device whose bytes depend only on what is painted with it: the objects
// come in the same order in every process, and the creation date is SOURCE_DATE_EPOCH's when
// that is set. With trimBox, every page also has a bleed box and a trim box (PageBoxesDevice).
// Writing stays streamed: at most the first lines of the file are held back.
class ReproduciblePdf {
public:
    explicit ReproduciblePdf(QIODevice* device, TrimBoxOf trimBox = {});
    ~ReproduciblePdf();
    ReproduciblePdf(const ReproduciblePdf&) = delete;
    ReproduciblePdf& operator=(const ReproduciblePdf&) = delete;

    QPdfWriter& Writer();
    // Passes on whatever is still held back; call once the painter has ended. False when the
    // device refused a write.
    bool Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
