/*
 * Checks the colour maps of the window against the palette functions, the saved settings and the
 * program's own command line. The tests trigger menu commands in a started window, then read the
 * view's style, the actions' states and rendered pixels. For exports and worksheets they make the
 * same output through a child process and compare the files byte for byte, so size, seed and page
 * options must agree on both sides. Settings outlive a window, so the tests bring the view to a
 * known state before they rely on it.
 */
#include "childprocess.h"
#include "files.h"
#include "mazegame.h"
#include "modalwatch.h"
#include "palette.h"
#include "windowfiles.h"
#include "windowfixture.h"
#include "worksheetdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The maps' menu commands, for checks that must hold across the whole group: one map checked at a
// time, and all of them enabled or disabled together.
constexpr int kMapIds[] = {ID_VIEW_COLOUR_MAP_VIRIDIS, ID_VIEW_COLOUR_MAP_MAGMA,
                           ID_VIEW_COLOUR_MAP_CIVIDIS, ID_VIEW_COLOUR_MAP_GREY};

// Reads the stored settings afresh on each call. A missing key gives an empty string, just as an
// empty value does.
QString Setting(const char* name) {
    return QSettings(QStringLiteral("Quillfern"), QStringLiteral("Zel213"))
        .value(QLatin1String(name))
        .toString();
}

// Grey means equal red, green and blue in every pixel, with no tolerance; the first coloured pixel
// settles it.
bool IsGrey(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
                return false;
        }
    }
    return true;
}

// Turns a palette colour into a QColor, so that it can be compared with a pixel of a rendered
// view.
QColor Colour(COLORREF colour) {
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// The colour the view shows in the middle of the start cell.
QRgb StartCellPixel(CZelView* view) {
    // The start cell is at distance 0, so with the colours on this pixel should be the map's
    // colour at 0.
    const CMaze& maze = view->Maze();
    const GamePoint centre = MazeGame::CellCentre(maze, {maze.m_nStartPos, maze.m_nStartRing});
    // The cell's centre is in the maze's drawing coordinates; the view's transform takes it to a
    // pixel of the rendered image.
    const QPointF at = view->ScreenTransform().map(QPointF(centre.x, centre.y));
    return Rendered(view).pixel(at.toPoint());
}

class ColourMapTest : public WindowFilesTest {
protected:
    void exportPng(StartedWindow& w, const QString& name) {
        exportAs(w, QStringLiteral("PNG picture (*.png)"), name);
    }

    // File > Worksheet of the maze size on show: two mazes from number 300, two a page, with
    // answers, on A4, saved as name.pdf.
    void makeWorksheet(StartedWindow& w, const QString& name) {
        // One responder serves all the dialogs the command opens, telling them apart by type. It
        // has to exist before the command is triggered, because a modal dialog holds up the code
        // that opened it.
        const ModalResponder responder([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<CWorksheetDlg*>(modal)) {
                dialog->m_pCount->setValue(2);
                dialog->m_pFirstNumber->setText(QStringLiteral("300"));
                dialog->m_pAnswers->setChecked(true);
                // The entries are chosen by the value they carry, so their order in the list does
                // not matter.
                dialog->m_pPerPage->setCurrentIndex(dialog->m_pPerPage->findData(2));
                dialog->m_pPaper->setCurrentIndex(dialog->m_pPaper->findData(int(QPageSize::A4)));
                dialog->accept();
            } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                files->setDirectory(m_dir.path());
                files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
                // QFileDialog's accept is protected, so it is called by name through the
                // meta-object.
                QMetaObject::invokeMethod(files, "accept");
            } else if (!qobject_cast<QProgressDialog*>(modal)) {
                // Any other dialog, such as a message box, is closed so that the test does not
                // wait on it; a progress dialog is left to run.
                modal->close();
            }
        });
        w.Trigger(ID_FILE_WORKSHEET);
    }

    // The same worksheet from the command line, with more options.
    QByteArray commandLineWorksheet(const QString& name, QStringList options) {
        const QString file = path(name + QStringLiteral(".pdf"));
        // These options repeat the choices made in makeWorksheet and must change along with them.
        // They are added to the caller's own, which carry the colours.
        options << QStringLiteral("--size") << QStringLiteral("2") << QStringLiteral("--seed")
                << QStringLiteral("300") << QStringLiteral("--count") << QStringLiteral("2")
                << QStringLiteral("--answers") << QStringLiteral("--per-page")
                << QStringLiteral("2") << QStringLiteral("--page") << QStringLiteral("a4")
                << QStringLiteral("--export") << file;
        const ChildResult cli = RunProgram(options);
        // An ASSERT cannot be used in a function that returns a value, so a failed run is only
        // recorded here.
        EXPECT_TRUE(cli.Succeeded()) << cli.err.toStdString();
        return ReadFileBytes(file);
    }
};

// View > Colour Map: each map turns the colours on in itself, checked alone, and colours the
// view and the exported picture as --palette does.
TEST_F(ColourMapTest, EachMapColoursTheViewAndTheExportAsTheCommandLineDoes) {
    // The word serves as the value of --palette, the name in the settings and the name of the
    // exported file.
    const struct {
        int id;
        Palette palette;
        const char* word;
    } cases[] = {
        {ID_VIEW_COLOUR_MAP_VIRIDIS, Palette::Viridis, "viridis"},
        {ID_VIEW_COLOUR_MAP_MAGMA, Palette::Magma, "magma"},
        {ID_VIEW_COLOUR_MAP_CIVIDIS, Palette::Cividis, "cividis"},
        {ID_VIEW_COLOUR_MAP_GREY, Palette::Grey, "grey"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        StartedWindow w;
        // The size commands count from size 1, so adding 5 gives size 6, which the command line
        // below asks for.
        w.Trigger(ID_SIZE1 + 5);
        // Start with the colours off, so that it is the map's command that turns them on.
        if (w.view->Style().distanceColours)
            w.Trigger(ID_VIEW_COLOUR_BY_DISTANCE);
        w.Trigger(c.id);
        EXPECT_EQ(w.view->Style().distanceColours, c.palette);
        EXPECT_TRUE(w.Action(ID_VIEW_COLOUR_BY_DISTANCE)->isChecked());
        for (const int id : kMapIds)
            EXPECT_EQ(w.Action(id)->isChecked(), id == c.id) << id;
        EXPECT_EQ(QColor(StartCellPixel(w.view)), Colour(PaletteColour(c.palette, 0)));

        const QString name = QString::fromLatin1(c.word);
        exportPng(w, name);
        const QString expected = path(name + QStringLiteral("-cli.png"));
        // The seed is read from the view, so the child process draws the very maze on show.
        const ChildResult cli =
            RunProgram({QStringLiteral("--size"), QStringLiteral("6"), QStringLiteral("--seed"),
                        QString::number(w.view->Id().seed), QStringLiteral("--colour"),
                        QStringLiteral("distance"), QStringLiteral("--palette"), name,
                        QStringLiteral("--export"), expected});
        ASSERT_TRUE(cli.Succeeded()) << cli.err.toStdString();
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files.
        EXPECT_TRUE(ReadFileBytes(path(name + QStringLiteral(".png"))) == ReadFileBytes(expected));
        // With the colours on, both keys hold the map's name; they differ once the colours are
        // turned off.
        EXPECT_EQ(Setting("Settings/CellColours"), name);
        EXPECT_EQ(Setting("Settings/ColourMap"), name);
    }
}

// The map chosen stays chosen while the colours are off, and in the next window.
TEST_F(ColourMapTest, TheMapIsRememberedWhileTheColoursAreOff) {
    {
        // Each window has its own scope, so the first is gone before the settings are read and the
        // second one opens.
        StartedWindow w;
        // No command has been triggered yet, so the check marks are brought up to date before they
        // are read.
        w.frame->Commands().UpdateCommandUI();
        EXPECT_FALSE(w.Action(ID_VIEW_COLOUR_BY_DISTANCE)->isChecked());
        EXPECT_TRUE(w.Action(ID_VIEW_COLOUR_MAP_VIRIDIS)->isChecked()) << "the first map";
        w.Trigger(ID_VIEW_COLOUR_MAP_MAGMA);
        // Choosing the map turned the colours on, so this toggle turns them off again.
        w.Trigger(ID_VIEW_COLOUR_BY_DISTANCE);
        EXPECT_FALSE(w.view->Style().distanceColours);
        EXPECT_TRUE(w.Action(ID_VIEW_COLOUR_MAP_MAGMA)->isChecked());
    }
    // The colours being off shows as an empty value, while the map survives under a key of its
    // own.
    EXPECT_EQ(Setting("Settings/CellColours"), QString());
    EXPECT_EQ(Setting("Settings/ColourMap"), QStringLiteral("magma"));
    {
        StartedWindow w;
        w.frame->Commands().UpdateCommandUI();
        EXPECT_FALSE(w.view->Style().distanceColours);
        EXPECT_TRUE(w.Action(ID_VIEW_COLOUR_MAP_MAGMA)->isChecked());
        EXPECT_FALSE(w.Action(ID_VIEW_COLOUR_MAP_VIRIDIS)->isChecked());
        // Turning the colours on takes up the remembered map, not the first one.
        w.Trigger(ID_VIEW_COLOUR_BY_DISTANCE);
        EXPECT_EQ(w.view->Style().distanceColours, Palette::Magma);
    }
}

// Black ink draws every map as the grey ramp, and the maps are greyed out meanwhile.
TEST_F(ColourMapTest, BlackAndWhiteGreysEveryMap) {
    StartedWindow w;
    w.Trigger(ID_SIZE1 + 4);
    // The command is a toggle, so it is triggered only when the ink is already black.
    if (w.view->Style().ink == Ink::Black)
        w.Trigger(ID_VIEW_BLACK_AND_WHITE);
    w.Trigger(ID_VIEW_COLOUR_MAP_MAGMA);
    for (const int id : kMapIds)
        EXPECT_TRUE(w.Action(id)->isEnabled()) << id;
    // Without this check, the grey picture expected below would prove nothing about the ink.
    EXPECT_FALSE(IsGrey(Rendered(w.view)));

    w.Trigger(ID_VIEW_BLACK_AND_WHITE);
    for (const int id : kMapIds)
        EXPECT_FALSE(w.Action(id)->isEnabled()) << id;
    // Black ink changes only what is drawn: the style keeps Magma, which is why the last toggle
    // brings its colours back without a new choice.
    EXPECT_EQ(w.view->Style().distanceColours, Palette::Magma);
    EXPECT_TRUE(IsGrey(Rendered(w.view)));
    // The colour is the grey map's own at distance 0, not Magma's turned to grey.
    EXPECT_EQ(QColor(StartCellPixel(w.view)), Colour(PaletteColour(Palette::Grey, 0)));

    w.Trigger(ID_VIEW_BLACK_AND_WHITE);
    EXPECT_EQ(QColor(StartCellPixel(w.view)), Colour(PaletteColour(Palette::Magma, 0)));
}

// File > Worksheet takes the window's colours, as Export does: its file is the one that
// --colour distance writes with the same map, and without the colours the one it wrote before.
TEST_F(ColourMapTest, TheWorksheetFollowsTheWindowsColours) {
    // PDF files carry the second they were written in; one fixed date lets the window's and the
    // command line's files compare byte for byte.
    qputenv("SOURCE_DATE_EPOCH", "1798675200");
    StartedWindow w;
    // This is size 2, as commandLineWorksheet asks for.
    w.Trigger(ID_SIZE1 + 1);
    if (w.view->Style().distanceColours)
        w.Trigger(ID_VIEW_COLOUR_BY_DISTANCE);
    makeWorksheet(w, QStringLiteral("plain"));
    const QByteArray plain = ReadFileBytes(path(QStringLiteral("plain.pdf")));
    // Two empty results would compare equal, so that case is ruled out first.
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_TRUE(plain == commandLineWorksheet(QStringLiteral("cli-plain"), {}));

    w.Trigger(ID_VIEW_COLOUR_MAP_MAGMA);
    makeWorksheet(w, QStringLiteral("coloured"));
    const QByteArray coloured = ReadFileBytes(path(QStringLiteral("coloured.pdf")));
    // The colours must reach the file at all; otherwise both sides could agree while ignoring
    // them.
    EXPECT_FALSE(coloured == plain);
    EXPECT_TRUE(coloured ==
                commandLineWorksheet(QStringLiteral("cli-coloured"),
                                     {QStringLiteral("--colour"), QStringLiteral("distance"),
                                      QStringLiteral("--palette"), QStringLiteral("magma")}));
    qunsetenv("SOURCE_DATE_EPOCH");
}

} // namespace
