#pragma once

// The user's decimal separator and negative sign, read once at start-up; the
// number edits and grid cells accept them as typed characters.

#include <QString>

class QLocale;

namespace gui::common {

// Takes the separator and sign of `locale`; an empty one keeps the text it
// replaces ("." and "-" before the first call).
void LoadLocaleNumberFormat(const QLocale& locale);
QString GetDecimalSeparator();
QString GetNegativeSign();

}  // namespace gui::common
