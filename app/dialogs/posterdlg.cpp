/*
 * Offers a list of paper sizes, boxes for a size of one's own and the overlap of the sheets. The
 * list holds kPapers in order and then "Other", and PosterSize relies on that order to turn the
 * selected index back into a paper. The choices live only in the widgets, so they are read through
 * PosterSize and Overlap while the dialog still exists.
 */
#include "posterdlg.h"

#include "export.h"
#include "paperwords.h"
#include "poster.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {

// The poster sizes offered by name, larger than the sheets they are printed on.
constexpr QPageSize::PageSizeId kPapers[] = {QPageSize::A3, QPageSize::A2, QPageSize::A1,
                                             QPageSize::A0, QPageSize::Tabloid};
// An index into kPapers, also used as the list's index; it has to change when papers are put
// before A1.
constexpr int kDefaultPaper = 2; // A1

// The name of paper id, as the command line names it.
const char* paperLabel(QPageSize::PageSizeId id) {
    // A paper without an entry in PAPER_WORDS gets an empty name and would be listed by its
    // measurements alone, so an addition to kPapers needs a word there.
    for (const PaperWord& word : PAPER_WORDS) {
        if (word.id == id)
            return word.label;
    }
    return "";
}

QDoubleSpinBox* millimetreBox(double min, double max, double value, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    // The range has to come before the value: a spin box starts with a maximum of 99.99 and would
    // cut 1000 down to that.
    box->setRange(min, max);
    box->setDecimals(1);
    box->setValue(value);
    box->setSuffix(QStringLiteral(" mm"));
    return box;
}

} // namespace

CPosterDlg::CPosterDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Print Poster"));
    m_pSize = new QComboBox(this);
    for (const QPageSize::PageSizeId paper : kPapers) {
        // A1, for example, is listed with 594 x 841 mm.
        const QSizeF mm = QPageSize(paper).size(QPageSize::Millimeter);
        m_pSize->addItem(tr("%1 (%2 x %3 mm)")
                             .arg(QLatin1String(paperLabel(paper)))
                             .arg(qRound(mm.width()))
                             .arg(qRound(mm.height())));
    }
    m_pSize->addItem(tr("Other"));
    m_pSize->setCurrentIndex(kDefaultPaper);
    m_pWidth = millimetreBox(MIN_PAPER_MM, MAX_PAPER_MM, 1000, this);
    m_pHeight = millimetreBox(MIN_PAPER_MM, MAX_PAPER_MM, 1000, this);
    m_pOverlap = millimetreBox(PosterPlan::MIN_OVERLAP, PosterPlan::MAX_OVERLAP,
                               PosterPlan::DEFAULT_OVERLAP, this);
    const auto otherSize = [this] {
        // "Other" is recognised by its place at the end, not by its translated text, so it has to
        // stay last.
        const bool other = m_pSize->currentIndex() == m_pSize->count() - 1;
        m_pWidth->setEnabled(other);
        m_pHeight->setEnabled(other);
    };
    connect(m_pSize, &QComboBox::currentIndexChanged, this, otherSize);
    // The index was set before the connection, so this call is what disables both boxes at the
    // start.
    otherSize();

    auto* form = new QFormLayout;
    form->addRow(tr("Poster &size:"), m_pSize);
    form->addRow(tr("&Width:"), m_pWidth);
    form->addRow(tr("&Height:"), m_pHeight);
    form->addRow(tr("&Overlap of the sheets:"), m_pOverlap);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QPageSize CPosterDlg::PosterSize() const {
    const int index = m_pSize->currentIndex();
    // With five papers, indexes 0 to 4 name one; 5 is "Other" and uses the boxes, as does -1, an
    // empty selection.
    if (index >= 0 && index < static_cast<int>(std::size(kPapers)))
        return QPageSize(kPapers[index]);
    // ExactMatch keeps the size as entered, where the default matching could swap it for a
    // standard paper of nearly the same size.
    return QPageSize(QSizeF(m_pWidth->value(), m_pHeight->value()), QPageSize::Millimeter,
                     QString(), QPageSize::ExactMatch);
}

double CPosterDlg::Overlap() const {
    return m_pOverlap->value();
}
