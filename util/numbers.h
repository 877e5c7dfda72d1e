#pragma once

// Number reading and writing in the C locale, whatever the user's locale.
//
// The readers are lenient in the way the controller texts need: leading white
// space is skipped, an optional sign is taken, and digits are read up to the
// first other character; a text without digits reads as 0. Reals also take a
// fraction and an exponent. Values that do not fit saturate.

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <string_view>

namespace util {

std::int64_t ParseLong(std::string_view text);
std::int64_t ParseLong(QStringView text);
std::int64_t ParseLong(QByteArrayView text);

// As ParseLong, saturated to the range of int.
int ParseInt(std::string_view text);
int ParseInt(QStringView text);
int ParseInt(QByteArrayView text);

double ParseReal(std::string_view text);
double ParseReal(QStringView text);
double ParseReal(QByteArrayView text);

// "%d".
QString FormatInt(std::int64_t value);
// "%.<decimals>f" with "." as the decimal point; halves round away from
// zero, and a negative zero is written without its sign.
QString FormatReal(double value, int decimals);
// The same, appended to `out` without a text of their own.
void AppendInt(QString& out, std::int64_t value);
void AppendReal(QString& out, double value, int decimals);

// The leading part of `text` a reader would take (after the white space),
// empty when there is no number there. Lets callers tell "0" from "no digits".
std::string_view NumberPrefix(std::string_view text, bool real);

}  // namespace util
