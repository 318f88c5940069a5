/*
 * Gives a maze's name as a QString and builds its title on that.
 */
#include "mazetitle.h"

#include "mazename.h"

QString MazeName(const MazeId& id) {
    return QString::fromStdString(FormatMazeName(id));
}

QString MazeTitle(const MazeId& id) {
    return QStringLiteral("Gyrelith maze ") + MazeName(id);
}
