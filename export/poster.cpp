/*
 * Turns a poster plan into finished pages. PosterPdfBytes sets up a PDF writer over a memory
 * buffer and hands it to PaintPoster, which paints the map on the first page and then opens one
 * more page for each used sheet, all with one painter and one scale.
 */
#include "poster.h"

#include "gyrelith_version.h"
#include "pagegeometry.h"
#include "postermap.h"
#include "postersheet.h"
#include "reproduciblepdf.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

bool PaintPoster(QPagedPaintDevice* device, const PosterPlan& plan, const MazePicture& picture,
                 const PictureOutput& output) {
    // Whatever the device, a PDF engine under it writes its fonts in the same order every time.
    const FixedHashOrder order;
    // The layout has to be set before the painter begins, because beginning opens the first page.
    device->setPageLayout(plan.Layout());
    QPainter painter;
    if (!painter.begin(device))
        return false;
    const double scale = device->logicalDpiX() / PageGeometry::MM_PER_INCH;
    PaintPosterMap(painter, plan, picture, output.style, scale);
    bool ok = true;
    for (int r = 0; r < plan.rows; ++r) {
        for (int c = 0; c < plan.columns; ++c) {
            if (!plan.IsUsed(r, c))
                continue;
            // newPage stands before ok so that it still runs after a failure; the result stays
            // false from then on.
            ok = device->newPage() && ok;
            PaintPosterSheet(painter, plan, picture, output.style, scale, {r, c});
        }
    }
    return painter.end() && ok;
}

QByteArray PosterPdfBytes(const PosterPlan& plan, const MazePicture& picture,
                          const PictureOutput& output) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ReproduciblePdf pdf(&buffer);
    QPdfWriter& writer = pdf.Writer();
    writer.setResolution(PageGeometry::RESOLUTION);
    writer.setTitle(picture.title);
    writer.setCreator(QStringLiteral("Gyrelith " GYRELITH_VERSION));
    // PaintPoster has ended its painter by the time Finish runs.
    if (!PaintPoster(&writer, plan, picture, output) || !pdf.Finish())
        return {};
    return bytes;
}
