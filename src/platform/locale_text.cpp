/*
 * Reads the system locale's decimal separator, and formats floats for edit fields by passing them
 * to the engine's format_field_text.
 */
#include "platform/locale_text.h"

#include <QLocale>

#include "analysis/number_text.h"

#include <string>

namespace qv {

std::string user_decimal_separator() {
    const QString separator = QLocale::system().decimalPoint();
    // An empty decimal point falls back to a dot, so callers never get an empty separator.
    return separator.isEmpty() ? std::string(".") : separator.toStdString();
}

QString format_general(double x, const QString& separator) {
    return QString::fromStdString(format_field_text(x, separator.toStdString()));
}

QString format_general(double x) { return QString::fromStdString(format_field_text(x)); }

}  // namespace qv
