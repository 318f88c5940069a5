#pragma once

#include <QString>

#include <string>
#include <string_view>

// A value the user gave, or a file name, as a message shows it: in single quotes, on one line
// and short. Control characters are escaped (\n, \t, \r, \x1b), as are bytes that are not
// UTF-8 (\xff), and a text of more than 60 characters keeps its start and its end around
// "...", so that a file name still shows its last part.
std::string Quoted(std::string_view text);
inline QString Quoted(const QString& text) {
    return QString::fromStdString(Quoted(text.toStdString()));
}
