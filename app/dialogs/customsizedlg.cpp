/*
 * Reads a typed number of rings and asks for one in a modal dialog. ReadRings alone judges the
 * text: OnTextChanged consults it on every edit to show the reason and switch OK, accept consults
 * it through Rings before closing, and AskCustomRings does so again once the dialog is accepted.
 * The parsed number is not stored anywhere; the edit box's text is the state they share.
 */
#include "customsizedlg.h"

#include "quoted.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

namespace {

RingsEntry refused(const QString& reason) {
    return {std::nullopt, reason};
}

} // namespace

RingsEntry ReadRings(const QString& text) {
    // Captures the sign and the digits left after the leading zeros: "+007" gives "+" and "7",
    // while "000" gives no digits at all, which toInt below turns into 0.
    static const QRegularExpression number(QStringLiteral("^([+-]?)0*([0-9]*)$"));
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return refused(QCoreApplication::translate("CustomSizeDialog",
                                                   "Type a number of rings of cells from %1 to %2.")
                           .arg(MIN_CELL_RINGS)
                           .arg(MAX_CELL_RINGS));
    const QRegularExpressionMatch match = number.match(typed);
    // All digits are optional in the pattern, so a lone "+" or "-" matches too; it is caught here
    // because the text then equals its own sign.
    if (!match.hasMatch() || typed == match.captured(1))
        return refused(QCoreApplication::translate(
                           "CustomSizeDialog",
                           "%1 is not a whole number. Type the rings of cells in digits, "
                           "such as 60.")
                           .arg(Quoted(typed)));
    // Without its leading zeros, a number too long for an int is more than any maze has,
    // however many digits there are.
    const QString digits = match.captured(2);
    // Nine digits, at most 999999999, fit an int; ten may not. A longer number becomes one more
    // than the maximum, so that the range check refuses it as too many.
    const int value = digits.size() > 9 ? MAX_CELL_RINGS + 1 : digits.toInt();
    const bool negative = match.captured(1) == QLatin1String("-");
    // value holds the number without its sign, so "-5" arrives as 5 and has to be refused by
    // negative. A minus sign always means too few, even in "-0" or before a very long number.
    if (negative || value < MIN_CELL_RINGS || value > MAX_CELL_RINGS)
        return refused(
            (negative || value < MIN_CELL_RINGS
                 ? QCoreApplication::translate("CustomSizeDialog",
                                               "%1 is too few: a maze has %2 to %3 rings of cells.")
                 : QCoreApplication::translate(
                       "CustomSizeDialog", "%1 is too many: a maze has %2 to %3 rings of cells."))
                .arg(Quoted(typed), QString::number(MIN_CELL_RINGS),
                     QString::number(MAX_CELL_RINGS)));
    return {value, QString()};
}

CCustomSizeDlg::CCustomSizeDlg(int initial, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("CustomSizeDialog", "Custom Size"));
    auto* prompt =
        new QLabel(QCoreApplication::translate("CustomSizeDialog", "Rings of cells (%1 to %2):")
                       .arg(MIN_CELL_RINGS)
                       .arg(MAX_CELL_RINGS),
                   this);
    // A starting value outside the range is moved to the nearest limit, so the dialog opens with a
    // text it accepts.
    m_pRings =
        new QLineEdit(QString::number(std::clamp(initial, MIN_CELL_RINGS, MAX_CELL_RINGS)), this);
    // The first key typed then replaces the suggested number.
    m_pRings->selectAll();
    prompt->setBuddy(m_pRings);
    m_pReason = new QLabel(this);
    m_pReason->setWordWrap(true);
    // The reason quotes what was typed, which must not be taken for markup.
    m_pReason->setTextFormat(Qt::PlainText);
    m_pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_pRings);
    layout->addWidget(m_pReason);
    layout->addWidget(m_pButtons);

    connect(m_pRings, &QLineEdit::textChanged, this, &CCustomSizeDlg::OnTextChanged);
    connect(m_pButtons, &QDialogButtonBox::accepted, this, &CCustomSizeDlg::accept);
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &CCustomSizeDlg::reject);
    // The box was filled before the signal was connected, so the first check has to be made by
    // hand to set OK and the reason label.
    OnTextChanged();
}

std::optional<int> CCustomSizeDlg::Rings() const {
    return ReadRings(m_pRings->text()).rings;
}

// Checks the text itself instead of relying on the disabled OK button, so a direct call cannot
// accept a refused text. AskCustomRings depends on this to have a value after acceptance.
void CCustomSizeDlg::accept() {
    if (Rings())
        QDialog::accept();
}

void CCustomSizeDlg::OnTextChanged() {
    const RingsEntry entry = ReadRings(m_pRings->text());
    m_pReason->setText(entry.reason);
    // A hidden label takes no room in the layout.
    m_pReason->setVisible(!entry.reason.isEmpty());
    m_pButtons->button(QDialogButtonBox::Ok)->setEnabled(entry.rings.has_value());
}

std::optional<int> AskCustomRings(QWidget* parent, int initial) {
    CCustomSizeDlg dialog(initial, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Rings();
}
