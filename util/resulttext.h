#pragma once

// The text shown for a core result code.

#include "util/resultcodes.h"

#include <QString>

namespace util {

// The text of a known result code (in the user-interface language) and true;
// for a controller refusal "NG=<major>.<minor>" and true; else an empty text
// and false.
bool ResultCodeToText(rc::Result code, QString& text);

}  // namespace util
