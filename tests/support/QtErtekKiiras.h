// How a failing test prints a day of Qt's it compares: as the program writes it, "2015.03.09", where
// GoogleTest would print its bytes ("8-byte object <FB-7D 25-00 ...>"). The printer stands in QDate's
// namespace, the global one, where GoogleTest looks for it. Every test source that compares a QDate
// includes this header: one that did not would print the bytes, and its program would hold two
// printers of the type.
#pragma once

#include <QDate>
#include <QString>

#include <ostream>
#include <string>

inline void PrintTo(const QDate& d, std::ostream* os) {
    *os << (d.isValid() ? d.toString(QStringLiteral("yyyy.MM.dd")).toStdString() : std::string("(no day)"));
}
