#pragma once

#include <QString>

#include <string>

// Numbers as the user reads and types them in edit fields.

namespace qv {

// The decimal separator of the user's locale settings (the system locale), as
// UTF-8 text: "," under a Russian locale, "." under the C locale. The program
// hands it to the libraries' number-to-text helpers at start-up.
std::string user_decimal_separator();

// The general float-to-text conversion of edit fields: the shortest text with
// at most 15 significant digits; fixed form while the value has at most 15
// integer digits and is not below 0.00001 in magnitude, otherwise mantissa and
// exponent ("1.5E-7", "1E20"); never digit grouping; `separator` between the
// integer and the fractional digits. Zero is "0", a NaN "NAN", infinities
// "INF" and "-INF".
QString format_general(double x, const QString& separator);

// The same with the process's one decimal separator, the one the engine's
// number texts use (set_decimal_separator): a field and a message or a grid
// cell never write one number two ways.
QString format_general(double x);

}  // namespace qv
