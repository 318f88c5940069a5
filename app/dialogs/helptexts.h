/*
 * Keeps the Help texts as constant character arrays and translates them only when Text is called.
 * QT_TRANSLATE_NOOP leaves a literal unchanged and merely marks it for Qt's translation tools
 * under the context "HelpTexts", the same context Text looks in. The two have to agree, or the
 * lookup finds nothing and the English shows. Texts with a %1 are filled in after translation, so
 * a translator may move the placeholder.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of the Help menu's message boxes and dialogs, exactly as the program shows them in
// English: every line break and space counts. Text() gives one in the user's language.
namespace HelpTexts {

// inline gives all source files that include this header one shared array, where plain constexpr
// would give each its own copy.
inline constexpr char INSTRUCTIONS_TITLE[] =
    QT_TRANSLATE_NOOP("HelpTexts", "Gyrelith Instructions");
// The adjacent literals join into one string, and that whole string is the key of its translation.
// Changing a single character, even one of the blanks after "shrink", detaches the existing
// translations until they are updated too.
inline constexpr char INSTRUCTIONS[] =
    QT_TRANSLATE_NOOP("HelpTexts", "This is a program that draws gyreliths.\n"
                                   "It draws a different maze each time.\n"
                                   "\n"
                                   "Pick a number under the Generate menu or\n"
                                   "click one of the number buttons on the tool\n"
                                   "bar to create a maze of a particular size.\n"
                                   "\n"
                                   "You can resize the window by dragging the\n"
                                   "border with the mouse.  The maze will shrink      \n"
                                   "or expand to fit the window.\n"
                                   "\n"
                                   "Click File>Print to make a printout on paper.\n"
                                   "Then, using a crayon or a colored pencil, find\n"
                                   "the path from the starting point at the center\n"
                                   "to the exit at the top.\n"
                                   "\n"
                                   "Click File>Save to save the image to a file.\n"
                                   "\n"
                                   "If you want the program to solve the maze\n"
                                   "for you, click on the Maze>Solve menu or\n"
                                   "the striped button on the toolbar.");

inline constexpr char TERMS_TITLE[] = QT_TRANSLATE_NOOP("HelpTexts", "Terms of use");
// One key as well, from the first line to the last: the paragraphs cannot be translated or changed
// separately.
inline constexpr char TERMS[] =
    QT_TRANSLATE_NOOP("HelpTexts", "We try our best to create a reliable program,\n"
                                   "but it is impossible to anticipate all situations.\n"
                                   "We are not responsible for direct or indirect\n"
                                   "damages caused by your using this program.\n"
                                   "\n"
                                   "The maze pictures that this program makes are yours:\n"
                                   "you may print, copy, publish and sell them for any\n"
                                   "purpose without paying a royalty.");

inline constexpr char WEBPAGE_CAPTION[] = QT_TRANSLATE_NOOP("HelpTexts", "Web Page");
// Has a single line break, before the last sentence; the rest relies on the word wrap that
// CMoreDlg's labels switch on.
inline constexpr char WEBPAGE_INVITATION[] = QT_TRANSLATE_NOOP(
    "HelpTexts", "Please click the Web Browser button to visit the Gyrelith web page and check the "
                 "availability of version upgrades or download other shareware. \n"
                 "No private information willl be transmitted.");
inline constexpr char WEBPAGE_EMAIL_PROMPT[] =
    QT_TRANSLATE_NOOP("HelpTexts", "Please email questions or comments to:");
inline constexpr char WEB_BROWSER[] = QT_TRANSLATE_NOOP("HelpTexts", "Web Browser");
inline constexpr char CANCEL[] = QT_TRANSLATE_NOOP("HelpTexts", "Cancel");

// Shown instead of opening anything when the address box holds no http or https address.
inline constexpr char NOT_A_WEB_ADDRESS[] = QT_TRANSLATE_NOOP(
    "HelpTexts", "%1 is not a web address.\n"
                 "Only addresses that start with http:// or https:// are opened.");
// Used when the address box is blank, where NOT_A_WEB_ADDRESS would have nothing to quote for its
// %1.
inline constexpr char NO_WEB_ADDRESS[] = QT_TRANSLATE_NOOP(
    "HelpTexts", "Please type a web address that starts with http:// or https://.");
// %1 is the address that was passed to the desktop, already in quotes.
inline constexpr char BROWSER_FAILED[] =
    QT_TRANSLATE_NOOP("HelpTexts", "No web browser could be started to open %1.");

inline constexpr char ABOUT_CAPTION[] = QT_TRANSLATE_NOOP("HelpTexts", "About Gyrelith");
// %1: the version, GYRELITH_VERSION.
inline constexpr char ABOUT_VERSION[] = QT_TRANSLATE_NOOP("HelpTexts", "Gyrelith Version %1");
// Not marked, so the translation tools do not collect it. The escape keeps the source in ASCII,
// but the bytes it becomes follow the compiler's execution character set; that has to be UTF-8,
// since Qt decodes the char strings it translates as UTF-8.
inline constexpr char ABOUT_COPYRIGHT[] = "Copyright \u00a9 2014 Quillfern";
inline constexpr char OK[] = QT_TRANSLATE_NOOP("HelpTexts", "OK");

// text, one of the texts above, in the user's language.
inline QString Text(const char* text) {
    // The lookup goes by the characters of text, not by its address, and returns the source text
    // itself when no installed translation has it. Pass the text with its %1 still in place; one
    // already filled in would no longer match its key. The language is the one installed at the
    // time of the call, so a QString kept from earlier does not follow a change.
    return QCoreApplication::translate("HelpTexts", text);
}

} // namespace HelpTexts
