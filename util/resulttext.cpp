/*
 * Maps result codes to user-facing texts. A constant table of code and untranslated text, marked
 * for extraction under the "ResultCode" context, is searched by binary search, and a hit is
 * translated at call time under that same context. Codes missing from the table but in the refusal
 * range are shown as "NG=major.minor"; any other code leaves the text empty and returns false.
 */
#include "util/resulttext.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace util {
namespace {

// One table row: a code and its untranslated source text.
struct ResultText {
    rc::Result code;
    const char* text;
};

// Sorted by code. Several codes share a text; each keeps its own row so the
// table reads like the list of codes it covers.
constexpr ResultText kResultTexts[] = {
    {rc::kOk, QT_TRANSLATE_NOOP("ResultCode", "Success.")},
    {0x80000000, QT_TRANSLATE_NOOP("ResultCode", "Warning.")},
    {0x80000001, QT_TRANSLATE_NOOP("ResultCode", "Unimplemented.")},
    {0x80000002, QT_TRANSLATE_NOOP("ResultCode", "Unsupported.")},
    {0x80000006, QT_TRANSLATE_NOOP("ResultCode", "Deprecated.")},
    {0x80010000, QT_TRANSLATE_NOOP("ResultCode", "Data Manager Warning.")},
    {0x80010001, QT_TRANSLATE_NOOP("ResultCode", "Get Empty.")},
    {0x80010006, QT_TRANSLATE_NOOP("ResultCode", "Write Unauthorized.")},
    {0x80010007, QT_TRANSLATE_NOOP("ResultCode", "Returned NG.")},
    {0x80010008, QT_TRANSLATE_NOOP("ResultCode", "WRetruned Aborted.")},
    {0x80030000, QT_TRANSLATE_NOOP("ResultCode", "Command Warning.")},
    {0x80030001, QT_TRANSLATE_NOOP("ResultCode", "Registered Immediate.")},
    {0x80030002, QT_TRANSLATE_NOOP("ResultCode", "Registered Sync.")},
    {0x80030003, QT_TRANSLATE_NOOP("ResultCode", "Registered Async.")},
    {0x80030004, QT_TRANSLATE_NOOP("ResultCode", "Registered Spcode.")},
    {0x80030005, QT_TRANSLATE_NOOP("ResultCode", "Registered AsyncCyclic.")},
    {0x80030006, QT_TRANSLATE_NOOP("ResultCode", "Registered Read.")},
    {0x80030007, QT_TRANSLATE_NOOP("ResultCode", "Registered Write.")},
    {0x80030010, QT_TRANSLATE_NOOP("ResultCode", "Not Ready Write.")},
    {0x80030011, QT_TRANSLATE_NOOP("ResultCode", "Not Ready Async.")},
    {rc::kError, QT_TRANSLATE_NOOP("ResultCode", "Error.")},
    {rc::kUnimplemented, QT_TRANSLATE_NOOP("ResultCode", "Unimplemented.")},
    {rc::kUnsupported, QT_TRANSLATE_NOOP("ResultCode", "Unsupported.")},
    {rc::kIllegalArgument, QT_TRANSLATE_NOOP("ResultCode", "Illegal Argument.")},
    {rc::kUnexpected, QT_TRANSLATE_NOOP("ResultCode", "Unexpected Error.")},
    {rc::kNotAllowed, QT_TRANSLATE_NOOP("ResultCode", "Not Allowed.")},
    {rc::kDeprecated, QT_TRANSLATE_NOOP("ResultCode", "Deprecated.")},
    {rc::kCtrlTypeError, QT_TRANSLATE_NOOP("ResultCode", "Ctrl Type Error.")},
    {rc::kConnectionTypeError, QT_TRANSLATE_NOOP("ResultCode", "Connection Type Error.")},
    {rc::kBadAlloc, QT_TRANSLATE_NOOP("ResultCode", "Bad Alloc.")},
    {rc::kParameterError, QT_TRANSLATE_NOOP("ResultCode", "Parameter Error.")},
    {rc::kNotConnected, QT_TRANSLATE_NOOP("ResultCode", "Not Connected.")},
    {rc::kInvalidParameter, QT_TRANSLATE_NOOP("ResultCode", "Invalid Parameter.")},
    {rc::kCommandBusy, QT_TRANSLATE_NOOP("ResultCode", "Command Busy.")},
    {rc::kTimeout, QT_TRANSLATE_NOOP("ResultCode", "Command Time Out.")},
    {rc::kDisconnected, QT_TRANSLATE_NOOP("ResultCode", "Disconnected.")},
    {rc::kCriticalSectionLock, QT_TRANSLATE_NOOP("ResultCode", "Critical Section Lock.")},
    {rc::kDataError, QT_TRANSLATE_NOOP("ResultCode", "Data Error.")},
    {rc::kGetError, QT_TRANSLATE_NOOP("ResultCode", "Get Error.")},
    {rc::kSetError, QT_TRANSLATE_NOOP("ResultCode", "Set Error.")},
    {rc::kDataConvertError, QT_TRANSLATE_NOOP("ResultCode", "Data Convert Error.")},
    {rc::kSaveError, QT_TRANSLATE_NOOP("ResultCode", "Save Error.")},
    {rc::kLoadError, QT_TRANSLATE_NOOP("ResultCode", "Load Error.")},
    {rc::kDatafilePathMismatch, QT_TRANSLATE_NOOP("ResultCode", "Datafile Path Mismatch.")},
    {rc::kDatafilePathEmpty, QT_TRANSLATE_NOOP("ResultCode", "Datafile Path Empty.")},
    {rc::kDatafileMissing, QT_TRANSLATE_NOOP("ResultCode", "Datafile Does Not Exist.")},
    {rc::kDatafileIllegalExt, QT_TRANSLATE_NOOP("ResultCode", "Datafile Illegal Ext.")},
    {rc::kDatafileEmpty, QT_TRANSLATE_NOOP("ResultCode", "Datafile Empty.")},
    {rc::kDatafileLoadFailed, QT_TRANSLATE_NOOP("ResultCode", "Datafile Load Failed.")},
    {rc::kDatafileSaveFailed, QT_TRANSLATE_NOOP("ResultCode", "Datafile Save Failed.")},
    {rc::kTooManyPrograms, QT_TRANSLATE_NOOP("ResultCode", "Error:Data:Number of programs over.")},
    {rc::kCommandError, QT_TRANSLATE_NOOP("ResultCode", "Command Error.")},
    {rc::kCommandTypeError, QT_TRANSLATE_NOOP("ResultCode", "Command Type Error.")},
    {rc::kCommandArgumentError, QT_TRANSLATE_NOOP("ResultCode", "Command Argument Error.")},
    {rc::kUpdateError, QT_TRANSLATE_NOOP("ResultCode", "Update Error.")},
    {rc::kUpdateDataError, QT_TRANSLATE_NOOP("ResultCode", "Update Data Error.")},
    {rc::kCommModuleError, QT_TRANSLATE_NOOP("ResultCode", "Communication Module Error.")},
    {rc::kCommCommandError, QT_TRANSLATE_NOOP("ResultCode", "Communication Command Module Error.")},
    {rc::kCommCommandError1,
     QT_TRANSLATE_NOOP("ResultCode", "Error:Conn Command:Unsupported Command.")},
    {rc::kParticularError, QT_TRANSLATE_NOOP("ResultCode", "Error:Particular.")},
};

// Pins the row count, so adding or removing a row without updating this number stops the build.
static_assert(std::size(kResultTexts) == 60);

}  // namespace

// Warning and error codes are separate rows even with equal texts: 0x80000002 and 0x90000002 both
// give "Unsupported."; 0x90000099, with no row and no refusal nibble, gives false.
bool ResultCodeToText(rc::Result code, QString& text) {
    const auto* end = std::end(kResultTexts);
    // lower_bound relies on the rows ascending by code, and a row out of order could hide a listed
    // code. It returns the first row not below the code, so equality is checked next.
    const auto* row =
        std::lower_bound(std::begin(kResultTexts), end, code,
                         [](const ResultText& r, rc::Result c) { return r.code < c; });
    if (row != end && row->code == code) {
        // The row holds only the source string; translation is found only under the context given
        // to QT_TRANSLATE_NOOP, and without one the source text is returned.
        text = QCoreApplication::translate("ResultCode", row->text);
        return true;
    }
    // No row has a high nibble of 0xF, so a refusal never matches the table first. MakeRefusal(3,
    // 12) is 0xF003000C and reads back as "NG=3.12"; major keeps 12 bits, minor 16.
    if (rc::IsRefusal(code)) {
        text = QStringLiteral("NG=%1.%2").arg(rc::RefusalMajor(code)).arg(rc::RefusalMinor(code));
        return true;
    }
    // Clearing keeps a caller's earlier text from being taken as a result when false is returned.
    text.clear();
    return false;
}

}  // namespace util
