#include "worksheetdlg.h"

#include "mazesize.h"
#include "sheetlayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace {

template <class T> void selectData(QComboBox* box, const T& value) {
    const int index = box->findData(QVariant::fromValue(value));
    if (index >= 0)
        box->setCurrentIndex(index);
}

} // namespace

CWorksheetDlg::CWorksheetDlg(const WorksheetPlan& initial, QWidget* parent)
    : QDialog(parent), m_initial(initial) {
    setObjectName(QStringLiteral("worksheetDialog"));
    setWindowTitle(QCoreApplication::translate("CWorksheetDlg", "Worksheet"));

    m_pSize = new QComboBox(this);
    for (int size = MIN_SIZE; size <= MAX_SIZE; ++size)
        m_pSize->addItem(QCoreApplication::translate("CWorksheetDlg", "size %1 (%2 rings)")
                             .arg(size)
                             .arg(RingsOfSize(size)),
                         size);
    m_pSize->addItem(QCoreApplication::translate("CWorksheetDlg", "Other"), 0);
    selectData(m_pSize, SizeOfRings(initial.rings));

    m_pRings = new QSpinBox(this);
    m_pRings->setRange(MIN_CELL_RINGS, MAX_CELL_RINGS);
    m_pRings->setSuffix(QCoreApplication::translate("CWorksheetDlg", " rings"));
    m_pRings->setValue(qBound(MIN_CELL_RINGS, initial.rings, MAX_CELL_RINGS));
    m_pRings->setEnabled(m_pSize->currentData().toInt() == 0);
    connect(m_pSize, &QComboBox::currentIndexChanged, this,
            [this] { m_pRings->setEnabled(m_pSize->currentData().toInt() == 0); });

    m_pCount = new QSpinBox(this);
    m_pCount->setRange(1, MAX_WORKSHEET_MAZES);
    m_pCount->setValue(qBound(1, initial.count, MAX_WORKSHEET_MAZES));

    m_pFirstNumber = new QLineEdit(this);
    m_pFirstNumber->setPlaceholderText(QCoreApplication::translate("CWorksheetDlg", "random"));
    m_pFirstNumber->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), this));
    m_pFirstNumber->setToolTip(QCoreApplication::translate(
        "CWorksheetDlg",
        "The number of the first maze, 0 to 4294967295; the others follow it. The same number "
        "makes the same mazes again. Leave it empty for new mazes."));

    m_pAnswers = new QCheckBox(
        QCoreApplication::translate("CWorksheetDlg", "&Answer pages after the mazes"), this);
    m_pAnswers->setChecked(initial.answers);

    m_pPerPage = new QComboBox(this);
    for (const int perPage : MAZES_PER_PAGE)
        m_pPerPage->addItem(QString::number(perPage), perPage);
    selectData(m_pPerPage, initial.perPage);

    m_pTitle = new QLineEdit(initial.title, this);
    m_pTitle->setPlaceholderText(QCoreApplication::translate("CWorksheetDlg", "none"));

    m_pNameLine = new QCheckBox(
        QLatin1Char('"') + QLatin1String(SheetLayout::NAME_LINE) + QLatin1Char('"'), this);
    m_pNameLine->setChecked(initial.nameLine);

    m_pInk = new QComboBox(this);
    m_pInk->addItem(QCoreApplication::translate("CWorksheetDlg", "Colour"),
                    QVariant::fromValue(int(Ink::Colour)));
    m_pInk->addItem(QCoreApplication::translate("CWorksheetDlg", "Black"),
                    QVariant::fromValue(int(Ink::Black)));
    selectData(m_pInk, int(initial.output.style.ink));

    m_pLine = new QComboBox(this);
    m_pLine->addItem(QCoreApplication::translate("CWorksheetDlg", "Thin"),
                     QVariant::fromValue(int(LineWeight::Thin)));
    m_pLine->addItem(QCoreApplication::translate("CWorksheetDlg", "Normal"),
                     QVariant::fromValue(int(LineWeight::Normal)));
    m_pLine->addItem(QCoreApplication::translate("CWorksheetDlg", "Thick"),
                     QVariant::fromValue(int(LineWeight::Thick)));
    selectData(m_pLine, int(initial.output.style.line));

    m_pPaper = new QComboBox(this);
    m_pPaper->addItem(QCoreApplication::translate("CWorksheetDlg", "A4"),
                      QVariant::fromValue(int(QPageSize::A4)));
    m_pPaper->addItem(QCoreApplication::translate("CWorksheetDlg", "Letter"),
                      QVariant::fromValue(int(QPageSize::Letter)));
    if (initial.output.paper.id() != QPageSize::A4 &&
        initial.output.paper.id() != QPageSize::Letter && initial.output.paper.isValid())
        m_pPaper->addItem(initial.output.paper.name(),
                          QVariant::fromValue(int(initial.output.paper.id())));
    selectData(m_pPaper, int(initial.output.paper.id()));

    auto* form = new QFormLayout;
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "Maze &size:"), m_pSize);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "Ri&ngs of cells:"), m_pRings);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "Number of ma&zes:"), m_pCount);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "&First maze number:"),
                 m_pFirstNumber);
    form->addRow(QString(), m_pAnswers);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "Mazes &per page:"), m_pPerPage);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "&Title:"), m_pTitle);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "Name &line:"), m_pNameLine);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "&Ink:"), m_pInk);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "Line &weight:"), m_pLine);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "Pape&r:"), m_pPaper);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("CWorksheetDlg", "&Make..."));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A number beyond the largest cannot be made; the button waits for a valid one.
    connect(m_pFirstNumber, &QLineEdit::textChanged, this, [this, buttons] {
        buttons->button(QDialogButtonBox::Ok)
            ->setEnabled(m_pFirstNumber->text().isEmpty() || FirstNumber().has_value());
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

std::optional<std::uint32_t> CWorksheetDlg::FirstNumber() const {
    bool ok = false;
    const qulonglong number = m_pFirstNumber->text().toULongLong(&ok);
    if (!ok || number > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<std::uint32_t>(number);
}

WorksheetPlan CWorksheetDlg::Plan() const {
    WorksheetPlan plan = m_initial;
    const int size = m_pSize->currentData().toInt();
    plan.rings = size != 0 ? RingsOfSize(size) : m_pRings->value();
    plan.count = m_pCount->value();
    plan.firstSeed = FirstNumber().value_or(m_initial.firstSeed);
    plan.answers = m_pAnswers->isChecked();
    plan.perPage = m_pPerPage->currentData().toInt();
    plan.title = m_pTitle->text().trimmed();
    plan.nameLine = m_pNameLine->isChecked();
    plan.output.style.ink = static_cast<Ink>(m_pInk->currentData().toInt());
    plan.output.style.line = static_cast<LineWeight>(m_pLine->currentData().toInt());
    plan.output.paper =
        QPageSize(static_cast<QPageSize::PageSizeId>(m_pPaper->currentData().toInt()));
    return plan;
}
