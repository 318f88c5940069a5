#include "wording.h"

#include "export.h"
#include "sheetlayout.h"

#include <QString>

std::string NumberText(int n) {
    return std::to_string(n);
}

std::string NumberText(double n) {
    return QString::number(n).toStdString();
}

std::string PerPageChoices(const char* between, const char* last, int marked) {
    std::string text;
    for (std::size_t i = 0; i < MAZES_PER_PAGE.size(); ++i) {
        if (i > 0)
            text += i + 1 == MAZES_PER_PAGE.size() ? last : between;
        text += NumberText(MAZES_PER_PAGE[i]);
        if (MAZES_PER_PAGE[i] == marked)
            text += " (default)";
    }
    return text;
}

std::string PaperChoices() {
    return "a4, letter, a3, a2, a1, a0, tabloid, or WxHmm with W and H from " +
           NumberText(MIN_PAPER_MM) + " to " + NumberText(MAX_PAPER_MM);
}
