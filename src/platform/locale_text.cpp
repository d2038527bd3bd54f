#include "platform/locale_text.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace qv {

std::string user_decimal_separator() {
    const QString separator = QLocale::system().decimalPoint();
    return separator.isEmpty() ? std::string(".") : separator.toStdString();
}

QString format_general(double x, const QString& separator) {
    if (std::isnan(x)) return QStringLiteral("NAN");
    if (std::isinf(x)) return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (x == 0) return QStringLiteral("0");

    // 15 significant digits, rounded once by to_chars (exact, locale-free).
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    const std::string text(buf, res.ptr);  // "d.dddddddddddddde[+-]xx"
    const auto e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    QString out;
    if (x < 0) out += QLatin1Char('-');
    const int count = static_cast<int>(digits.size());
    if (exponent >= 15 || exponent < -5) {
        out += QLatin1Char(digits[0]);
        if (count > 1) {
            out += separator;
            out += QString::fromLatin1(digits.data() + 1, count - 1);
        }
        out += QLatin1Char('E');
        if (exponent < 0) out += QLatin1Char('-');
        out += QString::number(std::abs(exponent));
        return out;
    }
    if (exponent < 0) {
        out += QLatin1Char('0');
        out += separator;
        out += QString(-exponent - 1, QLatin1Char('0'));
        out += QString::fromLatin1(digits.data(), count);
        return out;
    }
    const int integer_digits = exponent + 1;
    if (count <= integer_digits) {
        out += QString::fromLatin1(digits.data(), count);
        out += QString(integer_digits - count, QLatin1Char('0'));
    } else {
        out += QString::fromLatin1(digits.data(), integer_digits);
        out += separator;
        out += QString::fromLatin1(digits.data() + integer_digits, count - integer_digits);
    }
    return out;
}

QString format_general(double x) {
    static const QString separator = QString::fromStdString(user_decimal_separator());
    return format_general(x, separator);
}

}  // namespace qv
