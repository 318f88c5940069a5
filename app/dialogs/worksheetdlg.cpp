/*
 * Builds a form from a WorksheetPlan and reads the choices back as a plan for a worksheet or a
 * book. Helper functions fill the combo boxes, storing each choice's value as item data, and Plan
 * turns that data back into sizes, enums and papers. The fields must exist before Form lays them
 * out and Buttons connects to them. Book starts from Plan and replaces what differs for a book.
 * The text of the first number serves FirstName and FirstNumber, which decide whether the dialog
 * can be accepted and what Plan puts into the first maze.
 */
#include "worksheetdlg.h"

#include "carving.h"
#include "mazename.h"
#include "mazesize.h"
#include "paper.h"
#include "paperwords.h"
#include "sheetlayout.h"
#include "stylewords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include <algorithm>
#include <iterator>

namespace {

// The papers a worksheet is printed on, named as the command line names them.
constexpr QPageSize::PageSizeId kSheets[] = {QPageSize::A4, QPageSize::Letter};

// The names of the inks, line weights and sheets, marked here for the translations.
[[maybe_unused]] constexpr const char* kTranslatedWords[] = {
    QT_TRANSLATE_NOOP("CWorksheetDlg", "Colour"), QT_TRANSLATE_NOOP("CWorksheetDlg", "Black"),
    QT_TRANSLATE_NOOP("CWorksheetDlg", "Thin"),   QT_TRANSLATE_NOOP("CWorksheetDlg", "Normal"),
    QT_TRANSLATE_NOOP("CWorksheetDlg", "Thick"),  QT_TRANSLATE_NOOP("CWorksheetDlg", "A4"),
    QT_TRANSLATE_NOOP("CWorksheetDlg", "Letter"),
};

// Selects the entry whose data equals value. A value that is not in the box leaves the choice as
// it is, which is the first entry in a box just filled. The data must have been stored with a
// matching type, hence the casts to int at the calls for enums.
template <class T> void selectData(QComboBox* box, const T& value) {
    const int index = box->findData(QVariant::fromValue(value));
    if (index >= 0)
        box->setCurrentIndex(index);
}

// Each entry carries its size as data, and Other carries 0, the mark that the constructor and Plan
// test to use the rings box instead. Rings for which SizeOfRings gives 0 thus select Other.
QComboBox* sizeBox(int rings, QWidget* parent) {
    auto* box = new QComboBox(parent);
    for (int size = MIN_SIZE; size <= MAX_SIZE; ++size)
        box->addItem(QCoreApplication::translate("CWorksheetDlg", "size %1 (%2 rings)")
                         .arg(size)
                         .arg(RingsOfSize(size)),
                     size);
    box->addItem(QCoreApplication::translate("CWorksheetDlg", "Other"), 0);
    selectData(box, SizeOfRings(rings));
    return box;
}

QLineEdit* firstNumberBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setPlaceholderText(QCoreApplication::translate("CWorksheetDlg", "random"));
    // The pattern limits what can be typed: a number of up to ten digits, or the parts of a maze's
    // name joined by hyphens. Ten digits still allow 9999999999, which is more than a seed holds,
    // so FirstNumber checks the range itself. The validator belongs to the parent widget.
    box->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[rR]?[0-9]{0,10}(-[0-9]{0,10}(-[A-Za-z0-9-]{0,40})?)?")),
        parent));
    box->setToolTip(QCoreApplication::translate(
        "CWorksheetDlg",
        "The number of the first maze, 0 to 4294967295; the others follow it. The same number "
        "makes the same mazes again. Leave it empty for new mazes. A maze's name, such as "
        "5-1234-wilson, gives its size, style and braid too."));
    return box;
}

// The enum is stored as an int, and Plan casts it back to Ink. lineBox does the same with
// LineWeight.
QComboBox* inkBox(Ink ink, QWidget* parent) {
    auto* box = new QComboBox(parent);
    for (const InkWord& word : INK_WORDS)
        box->addItem(QCoreApplication::translate("CWorksheetDlg", word.label),
                     QVariant::fromValue(int(word.ink)));
    selectData(box, int(ink));
    return box;
}

QComboBox* lineBox(LineWeight line, QWidget* parent) {
    auto* box = new QComboBox(parent);
    for (const LineWeightWord& word : LINE_WEIGHT_WORDS)
        box->addItem(QCoreApplication::translate("CWorksheetDlg", word.label),
                     QVariant::fromValue(int(word.line)));
    selectData(box, int(line));
    return box;
}

// The papers of the sheets, and paper, when it is another, so that the choice shown is the one
// in effect.
QComboBox* paperBox(const QPageSize& paper, QWidget* parent) {
    auto* box = new QComboBox(parent);
    for (const PaperWord& word : PAPER_WORDS) {
        if (std::find(std::begin(kSheets), std::end(kSheets), word.id) != std::end(kSheets))
            box->addItem(QCoreApplication::translate("CWorksheetDlg", word.label),
                         QVariant::fromValue(int(word.id)));
    }
    // A plan on A3, for example, gets an entry for A3 at the end. Without it the box would show
    // its first paper, and Plan would return that instead of A3. An invalid paper adds nothing.
    if (box->findData(QVariant::fromValue(int(paper.id()))) < 0 && paper.isValid())
        box->addItem(paper.name(), QVariant::fromValue(int(paper.id())));
    selectData(box, int(paper.id()));
    return box;
}

// The trim sizes of a book: the word --page takes and what the dialog shows.
constexpr std::pair<const char*, const char*> kTrims[] = {
    {"6x9in", QT_TRANSLATE_NOOP("CWorksheetDlg", "6 x 9 in")},
    {"8x10in", QT_TRANSLATE_NOOP("CWorksheetDlg", "8 x 10 in")},
    {"8.5x11in", QT_TRANSLATE_NOOP("CWorksheetDlg", "8.5 x 11 in")},
    {"a4", "A4"},
    {"a5", "A5"}};

// The difficulties the dialog offers, in its order: one level for every maze, or the ramp.
constexpr MazeSelection kDifficultyChoices[] = {
    {DifficultyLevel::Any, false},    {DifficultyLevel::Easy, false},
    {DifficultyLevel::Medium, false}, {DifficultyLevel::Hard, false},
    {DifficultyLevel::Any, true},
};

// The ramp is tested first because its entry also has the level Any, which alone would read as
// Any.
QString difficultyText(const MazeSelection& selection) {
    if (selection.ramp)
        return QCoreApplication::translate("CWorksheetDlg", "Easy to hard");
    switch (selection.level) {
    case DifficultyLevel::Easy:
        return QCoreApplication::translate("CWorksheetDlg", "Easy");
    case DifficultyLevel::Medium:
        return QCoreApplication::translate("CWorksheetDlg", "Medium");
    case DifficultyLevel::Hard:
        return QCoreApplication::translate("CWorksheetDlg", "Hard");
    case DifficultyLevel::Any:
        break;
    }
    return QCoreApplication::translate("CWorksheetDlg", "Any");
}

} // namespace

// Keeps a copy of initial, which Plan needs for everything the form has no field for, and for the
// seed when no number is typed.
CWorksheetDlg::CWorksheetDlg(const WorksheetPlan& initial, QWidget* parent)
    : QDialog(parent), m_initial(initial) {
    setObjectName(QStringLiteral("worksheetDialog"));
    setWindowTitle(QCoreApplication::translate("CWorksheetDlg", "Worksheet"));

    m_pSize = sizeBox(initial.first.cellRings, this);
    m_pRings = new QSpinBox(this);
    m_pRings->setRange(MIN_CELL_RINGS, MAX_CELL_RINGS);
    m_pRings->setSuffix(QCoreApplication::translate("CWorksheetDlg", " rings"));
    // The value is held within the range of the box. It is set even when a named size is chosen,
    // so switching to Other starts from the rings of the plan.
    m_pRings->setValue(qBound(MIN_CELL_RINGS, initial.first.cellRings, MAX_CELL_RINGS));
    // The connection below reacts to later changes only, so the first state is set by hand.
    m_pRings->setEnabled(m_pSize->currentData().toInt() == 0);
    connect(m_pSize, &QComboBox::currentIndexChanged, this,
            [this] { m_pRings->setEnabled(m_pSize->currentData().toInt() == 0); });

    m_pCount = new QSpinBox(this);
    m_pCount->setRange(1, MAX_WORKSHEET_MAZES);
    // A count of 0 in the plan is shown as 1.
    m_pCount->setValue(qBound(1, initial.count, MAX_WORKSHEET_MAZES));
    m_pFirstNumber = firstNumberBox(this);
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
    m_pInk = inkBox(initial.output.style.ink, this);
    m_pLine = lineBox(initial.output.style.line, this);
    m_pPaper = paperBox(initial.output.paper, this);
    m_pStyle = new QComboBox(this);
    for (const CarvingStyle& style : kCarvingStyles) {
        m_pStyle->addItem(QString::fromUtf8(style.word), static_cast<int>(style.carving));
        // The entry just added is the last one, so its index is the count less one.
        if (style.carving == initial.first.carving)
            m_pStyle->setCurrentIndex(m_pStyle->count() - 1);
    }
    m_pBraid = new QSpinBox(this);
    m_pBraid->setRange(MIN_BRAID, MAX_BRAID);
    // The arrows move by 25, but any value in the range can still be typed.
    m_pBraid->setSingleStep(25);
    m_pBraid->setSuffix(QStringLiteral(" %"));
    m_pBraid->setValue(qBound(MIN_BRAID, initial.first.braid, MAX_BRAID));
    m_pDifficulty = new QComboBox(this);
    for (const MazeSelection& selection : kDifficultyChoices)
        m_pDifficulty->addItem(difficultyText(selection));
    // The entries have no data, so their index is the link to kDifficultyChoices, here and in
    // Plan. A selection that is not in the table leaves the first entry, Any, chosen.
    for (std::size_t k = 0; k < std::size(kDifficultyChoices); ++k) {
        if (kDifficultyChoices[k] == initial.selection)
            m_pDifficulty->setCurrentIndex(static_cast<int>(k));
    }

    // A WorksheetPlan is all the dialog is given, so the book's own fields start from fixed
    // values: no book, no author, the first trim size, no bleed and the default number of
    // solutions.
    m_pBook = new QCheckBox(
        QCoreApplication::translate("CWorksheetDlg", "Ma&ke a book to print on demand"), this);
    m_pAuthor = new QLineEdit(this);
    m_pAuthor->setPlaceholderText(QCoreApplication::translate("CWorksheetDlg", "none"));
    m_pTrim = new QComboBox(this);
    // The data is the word and not the translated label, because Book passes it to PaperNamed.
    for (const auto& [word, label] : kTrims)
        m_pTrim->addItem(QCoreApplication::translate("CWorksheetDlg", label),
                         QString::fromLatin1(word));
    m_pBleed = new QCheckBox(
        QCoreApplication::translate("CWorksheetDlg", "0.125 in on the outer &edges"), this);
    m_pBookPerPage = new QComboBox(this);
    for (const int perPage : BOOK_ANSWERS_PER_PAGE)
        m_pBookPerPage->addItem(QString::number(perPage), perPage);
    selectData(m_pBookPerPage, DEFAULT_BOOK_ANSWERS);
    connect(m_pBook, &QCheckBox::toggled, this, [this] { ShowBookFields(); });
    // The box starts unchecked and has sent no signal yet, so the fields are brought in line with
    // it here.
    ShowBookFields();

    QFormLayout* form = Form();
    QDialogButtonBox* buttons = Buttons();
    auto* layout = new QVBoxLayout(this);
    // The form is made without a parent; adding it to the dialog's layout hands over its
    // ownership.
    layout->addLayout(form);
    layout->addWidget(buttons);
}

// The order of the rows is the order on the screen. An ampersand in a label makes a shortcut that
// moves to the field of that row, so a new label needs a letter not yet taken by the others or by
// the check boxes. The book's rows from Author on have none.
QFormLayout* CWorksheetDlg::Form() {
    auto* form = new QFormLayout;
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "Maze &size:"), m_pSize);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "Ri&ngs of cells:"), m_pRings);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "Number of ma&zes:"), m_pCount);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "&First maze number:"),
                 m_pFirstNumber);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "St&yle:"), m_pStyle);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "&Braid:"), m_pBraid);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "&Difficulty:"), m_pDifficulty);
    form->addRow(QString(), m_pAnswers);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "Mazes &per page:"), m_pPerPage);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "&Title:"), m_pTitle);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "Name &line:"), m_pNameLine);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "&Ink:"), m_pInk);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "Line &weight:"), m_pLine);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "Pape&r:"), m_pPaper);
    form->addRow(QString(), m_pBook);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "Author:"), m_pAuthor);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "Trim size:"), m_pTrim);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "Bleed:"), m_pBleed);
    form->addRow(QCoreApplication::translate("CWorksheetDlg", "Solutions per page:"),
                 m_pBookPerPage);
    return form;
}

// Switches two groups in opposite directions. Title, ink, line weight and the fields of the mazes
// are in neither group, since they serve both kinds of output. A disabled field keeps its value,
// and Plan still reads it.
void CWorksheetDlg::ShowBookFields() {
    const bool book = m_pBook->isChecked();
    for (QWidget* field : {static_cast<QWidget*>(m_pAuthor), static_cast<QWidget*>(m_pTrim),
                           static_cast<QWidget*>(m_pBleed), static_cast<QWidget*>(m_pBookPerPage)})
        field->setEnabled(book);
    for (QWidget* field : {static_cast<QWidget*>(m_pAnswers), static_cast<QWidget*>(m_pPerPage),
                           static_cast<QWidget*>(m_pNameLine), static_cast<QWidget*>(m_pPaper)})
        field->setEnabled(!book);
}

// Plan and Book do not test this themselves, so the caller asks here which of the two to use.
bool CWorksheetDlg::IsBook() const {
    return m_pBook->isChecked();
}

BookPlan CWorksheetDlg::Book() const {
    BookPlan book;
    // Takes over all that Plan reads, then replaces the mazes per page, the answers and the paper,
    // whose worksheet fields are disabled for a book. The order matters: a later assignment from
    // Plan would undo these.
    book.mazes = Plan();
    book.mazes.perPage = m_pBookPerPage->currentData().toInt();
    book.mazes.answers = true;
    // The trim word becomes a page size, such as 6x9in for the first entry. A word that PaperNamed
    // does not know falls back to A4.
    book.mazes.output.paper =
        PaperNamed(m_pTrim->currentData().toString()).value_or(QPageSize(QPageSize::A4));
    book.author = m_pAuthor->text().trimmed();
    book.bleed = m_pBleed->isChecked();
    return book;
}

QDialogButtonBox* CWorksheetDlg::Buttons() {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("CWorksheetDlg", "&Make..."));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A number beyond the largest cannot be made; the button waits for a valid one.
    connect(m_pFirstNumber, &QLineEdit::textChanged, this, [this, buttons] {
        // The empty box is tested apart because FirstNumber gives nothing for it, as it does for a
        // bad entry. Empty is allowed, since Plan then keeps the seed of the initial plan;
        // 4294967296 or an unfinished name disables the button until the text changes to a valid
        // one.
        buttons->button(QDialogButtonBox::Ok)
            ->setEnabled(m_pFirstNumber->text().isEmpty() || FirstNumber().has_value());
    });
    return buttons;
}

// A hyphen is what tells a name from a plain number, so 1234 is never parsed as a name. A text
// with a hyphen that ParseMazeName refuses gives nothing.
std::optional<MazeId> CWorksheetDlg::FirstName() const {
    if (!m_pFirstNumber->text().contains(QLatin1Char('-')))
        return std::nullopt;
    return ParseMazeName(m_pFirstNumber->text().toStdString());
}

std::optional<std::uint32_t> CWorksheetDlg::FirstNumber() const {
    // A name is tried first and gives its seed: 5-1234-wilson gives 1234. A name that cannot be
    // parsed goes on to the conversion below, which fails at the hyphen, so the result is nothing.
    if (const std::optional<MazeId> name = FirstName())
        return name->seed;
    bool ok = false;
    const qulonglong number = m_pFirstNumber->text().toULongLong(&ok);
    // A seed has 32 bits. The number is read as 64 bits so that 4294967296 is seen as too large
    // instead of wrapping to 0 in the cast. An empty text also fails the conversion and ends here.
    if (!ok || number > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<std::uint32_t>(number);
}

WorksheetPlan CWorksheetDlg::Plan() const {
    // Starts from the initial plan, so whatever has no field in the form is passed through
    // unchanged.
    WorksheetPlan plan = m_initial;
    const int size = m_pSize->currentData().toInt();
    // Size 0 is the entry Other, and only then does the rings box count.
    plan.first.cellRings = size != 0 ? RingsOfSize(size) : m_pRings->value();
    plan.count = m_pCount->value();
    // Without a valid number the first maze keeps the seed the dialog was opened with.
    plan.first.seed = FirstNumber().value_or(m_initial.first.seed);
    plan.answers = m_pAnswers->isChecked();
    plan.perPage = m_pPerPage->currentData().toInt();
    // A title of spaces alone becomes empty, the same as no title.
    plan.title = m_pTitle->text().trimmed();
    plan.nameLine = m_pNameLine->isChecked();
    plan.output.style.ink = static_cast<Ink>(m_pInk->currentData().toInt());
    plan.output.style.line = static_cast<LineWeight>(m_pLine->currentData().toInt());
    plan.output.paper =
        QPageSize(static_cast<QPageSize::PageSizeId>(m_pPaper->currentData().toInt()));
    plan.first.carving = static_cast<Carving>(m_pStyle->currentData().toInt());
    plan.first.braid = m_pBraid->value();
    // A combo box without a choice has the index -1; the bound turns it into 0, the entry Any, so
    // the table is not read before its start.
    plan.selection = kDifficultyChoices[std::size_t(std::max(0, m_pDifficulty->currentIndex()))];
    // This comes last on purpose: a name replaces the whole first maze, so its size, seed, style
    // and braid win over the fields read above. With 5-1234-wilson typed, the size, style and
    // braid boxes have no effect, while the count, pages and difficulty still come from the form.
    if (const std::optional<MazeId> name = FirstName())
        plan.first = *name;
    return plan;
}
