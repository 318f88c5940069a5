#pragma once

// Every test executable includes this header first (tests/CMakeLists.txt), so that GoogleTest
// finds PrintTo wherever it prints a value; where Qt is not on the include path it adds nothing.
#if __has_include(<QString>)

#include <QString>

#include <gtest/gtest.h>

#include <ostream>

// A QString in a failure message reads as its text in quotes, as a std::string does, instead of
// the bytes of the object.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << ::testing::PrintToString(text.toStdString());
}

#endif
