#pragma once

#include <QRect>
#include <QString>

#include <ostream>

// How a failure message prints Qt's values: a text as its characters, a
// rectangle as its corner and size. Every test file that compares Qt values
// includes this one header, so that every part of a test program prints
// them the same way; a file that did not see these would print a QString as
// raw bytes, and the two forms of gtest's printer templates for one type
// would break the one-definition rule.

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ") " << r.width() << "x" << r.height();
}
