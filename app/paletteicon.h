#pragma once

#include <QIcon>

class QString;

// An icon drawn from an SVG file in which "currentColor" stands for the application palette's
// window-text colour. The colour is read each time the icon is drawn, so the image follows a
// palette change while the program runs, and every pixmap is rendered from the vectors at the
// device's own pixel size. Other colours of the file are drawn as they are.
QIcon PaletteIcon(const QString& svgPath);
