/*
 * Reads a maze number the way people write it, and asks until it gets one. AskMazeNumber passes
 * each text entered to ReadMazeNumber, which strips the words in front and leaves the number
 * itself to ParseMazeName; a refusal leads to a warning and another round.
 */
#include "mazenumberdlg.h"

#include "commands.h"
#include "messagebox.h"
#include "quoted.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>

std::optional<MazeId> ReadMazeNumber(const QString& text) {
    // Both words are optional: "Gyrelith maze 5-1234" and "maze 5-1234" each leave "5-1234", and a
    // bare number loses only its leading blanks.
    static const QRegularExpression prefix(QStringLiteral("^\\s*(gyrelith\\s+)?(maze\\s+)?"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString name = text;
    name.remove(prefix);
    // The status bar's word in the window's language, as in "Labyrinth 5-1234".
    const QString word = QCoreApplication::translate("CZelView", "Maze %1")
                             .section(QLatin1Char('%'), 0, 0)
                             .trimmed();
    // The space must follow, so that the word does not match the start of a longer one. word is
    // empty when a translation begins with the number.
    if (!word.isEmpty() && name.startsWith(word + QLatin1Char(' '), Qt::CaseInsensitive))
        name = name.mid(word.size()).trimmed();
    const std::optional<MazeId> id = ParseMazeName(name.toStdString());
    // A name can parse and still ask for more rings than the limit.
    if (!id || id->cellRings > MAX_CELL_RINGS)
        return std::nullopt;
    return id;
}

std::optional<MazeId> AskMazeNumber(QWidget* parent) {
    // Lives outside the loop because each round's text is the next round's initial text.
    QString text;
    for (;;) {
        bool accepted = false;
        text = QInputDialog::getText(
            parent, QCoreApplication::translate("MazeNumberDialog", "Maze by Number"),
            QCoreApplication::translate("MazeNumberDialog",
                                        "The maze's number, as under a printed maze (size-seed, "
                                        "such as 5-1234, or rRINGS-seed, such as r30-77):"),
            QLineEdit::Normal, text, &accepted);
        if (!accepted)
            return std::nullopt;
        if (const std::optional<MazeId> id = ReadMazeNumber(text))
            return id;
        // One arg call fills both places in a single pass, so a "%2" in the typed text stays as
        // typed.
        ShowMessage(parent, QMessageBox::Warning,
                    QCoreApplication::translate(
                        "MazeNumberDialog",
                        "%1 is not a maze number. Give the size, a dash and the seed, "
                        "such as 5-1234, or r and the rings of cells (1 to %2), a dash and the "
                        "seed, such as r30-77.")
                        .arg(Quoted(text.trimmed()), QString::number(MAX_CELL_RINGS)));
    }
}
