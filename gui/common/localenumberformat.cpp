/*
 * Keeps the decimal separator and negative sign in two file-level strings. LoadLocaleNumberFormat
 * overwrites them, and the getters return copies.
 */
#include "gui/common/localenumberformat.h"

#include <QLocale>

namespace gui::common {
namespace {

QString g_decimalSeparator = QStringLiteral(".");
QString g_negativeSign = QStringLiteral("-");

}  // namespace

// An empty separator or sign from the locale leaves the current value as it is.
void LoadLocaleNumberFormat(const QLocale& locale) {
    const QString separator = locale.decimalPoint();
    if (!separator.isEmpty())
        g_decimalSeparator = separator;
    const QString sign = locale.negativeSign();
    if (!sign.isEmpty())
        g_negativeSign = sign;
}

QString GetDecimalSeparator() {
    return g_decimalSeparator;
}

QString GetNegativeSign() {
    return g_negativeSign;
}

}  // namespace gui::common
