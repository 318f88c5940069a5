#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

// Dialog units: a quarter of the font's average character width across, an eighth of its
// height down. Dialogs laid out in these units keep their proportions with any font.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int ToPixelsX(int x) const;
    int ToPixelsY(int y) const;
    QRect Rect(int x, int y, int cx, int cy) const;
    QSize Size(int cx, int cy) const;

private:
    int m_nBaseX;
    int m_nBaseY;
};
