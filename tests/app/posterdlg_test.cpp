/*
 * Steps through the entries of a poster dialog's size list and checks the text shown, the page
 * size the dialog reports and whether the width box can be edited.
 */
#include "modalwatch.h"
#include "posterdlg.h"

#include <QComboBox>
#include <QDoubleSpinBox>

#include <gtest/gtest.h>

// The poster sizes offered by name, as the command line names the papers, then Other with its
// width and height; A1 unless another is chosen.
TEST(PosterDialog, OffersTheNamedPapersThenAnyWidthAndHeight) {
    GuiApp();
    CPosterDlg dialog;
    const struct {
        const char* text;
        QPageSize::PageSizeId id;
    } papers[] = {
        {"A3 (297 x 420 mm)", QPageSize::A3},           {"A2 (420 x 594 mm)", QPageSize::A2},
        {"A1 (594 x 841 mm)", QPageSize::A1},           {"A0 (841 x 1189 mm)", QPageSize::A0},
        {"Tabloid (279 x 432 mm)", QPageSize::Tabloid},
    };
    // Other is the one entry beyond the table, so five named papers give a count of 6 and put
    // Other at index 5. The table keeps the list's order, because the loop uses one index for
    // both; index 2 is A1.
    ASSERT_EQ(dialog.m_pSize->count(), int(std::size(papers)) + 1);
    EXPECT_EQ(dialog.m_pSize->currentIndex(), 2);
    for (int i = 0; i < int(std::size(papers)); ++i) {
        SCOPED_TRACE(papers[i].text);
        dialog.m_pSize->setCurrentIndex(i);
        EXPECT_EQ(dialog.m_pSize->currentText(), QLatin1String(papers[i].text));
        EXPECT_EQ(dialog.PosterSize().id(), papers[i].id);
        EXPECT_FALSE(dialog.m_pWidth->isEnabled());
    }
    dialog.m_pSize->setCurrentIndex(dialog.m_pSize->count() - 1);
    EXPECT_EQ(dialog.m_pSize->currentText(), QStringLiteral("Other"));
    EXPECT_TRUE(dialog.m_pWidth->isEnabled());
    dialog.m_pWidth->setValue(500);
    dialog.m_pHeight->setValue(700);
    EXPECT_EQ(dialog.PosterSize().size(QPageSize::Millimeter), QSizeF(500, 700));
}
