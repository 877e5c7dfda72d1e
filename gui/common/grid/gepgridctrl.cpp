/*
 * Supplies the column names, cell kinds, choice lists and text and value conversions that
 * FixedTableGrid<GepTraits> calls for the Ethernet port grid. Mode and end of line are choice
 * cells, stored as indexes into kGepModes and kGepEols. The address is held as a quint32 with the
 * first dotted field in the highest byte. SetValue and Format share the same fallbacks: a zero
 * address becomes kDefaultAddress and a port below 1 becomes 1, so a completed cell never shows 0.
 */
#include "gui/common/grid/gepgridctrl.h"

#include "gui/common/grid/gridtext.h"
#include "gui/common/grid/tablegridtexts.h"

namespace gui::common::grid {

namespace {

// A record's mode is an index into this array, so the order must match Record::mode (0 Server, 1
// Client); the texts are translated in the CGepGridCtrl context.
constexpr const char* kGepModes[] = {QT_TRANSLATE_NOOP("CGepGridCtrl", "Server"),
                                     QT_TRANSLATE_NOOP("CGepGridCtrl", "Client")};
// End-of-line texts stay untranslated; Record::eol indexes this array.
constexpr const char* kGepEols[] = {"CRLF", "CR"};

}  // namespace

QString GepTraits::ColumnName(int column) {
    switch (column) {
        case 0:
            return tr("Mode");
        case 1:
            return tr("IP Address");
        case 2:
            return tr("Port");
        default:
            // Column 3, and any column index past it.
            return tr("End of Line");
    }
}

CellKind GepTraits::Kind(int column) {
    switch (column) {
        case 0:
        case 3:
            return CellKind::kChoice;
        case 1:
            return CellKind::kIp;
        default:
            return CellKind::kText;
    }
}

QStringList GepTraits::Choices(int column) {
    if (column == 0)
        return OptionList(kGepModes, "CGepGridCtrl");
    if (column == 3)
        return OptionList(kGepEols, "CGepGridCtrl");
    return {};
}

// Only the port column is clamped, into 1 to 65535; every other text passes through unchanged.
QString GepTraits::Normalize(const Record&, int, int column, const QString& text) {
    return column == 2 ? ClampedInt(text, 1, 65535) : text;
}

void GepTraits::SetValue(Record& record, int, int column, const QString& text) {
    switch (column) {
        case 0:
            record.mode = OptionIndex(text, kGepModes, "CGepGridCtrl", 0);
            break;
        case 1: {
            // An empty or malformed text parses as 0 and stores the default address, so a cleared
            // address cell keeps a usable value behind its cleared mask bit.
            const quint32 address = ParseAddress(text);
            record.address = address != 0 ? address : kDefaultAddress;
            break;
        }
        case 2: {
            // A port that reads as 0 or negative is stored as 1.
            const int port = ReadTypedInt(text);
            record.port = port > 0 ? port : 1;
            break;
        }
        default:
            record.eol = OptionIndex(text, kGepEols, "CGepGridCtrl", 0);
            break;
    }
}

QString GepTraits::Format(const Record& record, const Record&, int, int column) {
    switch (column) {
        case 0:
            return OptionText(record.mode, kGepModes, "CGepGridCtrl");
        case 1:
            // A zero address, which SetValue never stores, is shown as the default address.
            return AddressText(record.address != 0 ? record.address : kDefaultAddress);
        case 2:
            return GridTexts::Int(record.port > 0 ? record.port : 1);
        default:
            return OptionText(record.eol, kGepEols, "CGepGridCtrl");
    }
}

quint32 GepTraits::ParseAddress(const QString& text) {
    const QStringList fields = text.trimmed().split(u'.');
    if (fields.size() != 4)
        return 0;
    quint32 address = 0;
    for (const QString& field : fields) {
        bool ok = false;
        // An empty field (as in "1..2.3") or a non-number fails toUInt, and values above 255 are
        // refused, so each field fills exactly one byte.
        const uint value = field.toUInt(&ok);
        if (!ok || value > 255)
            return 0;
        address = address << 8 | value;
    }
    return address;
}

QString GepTraits::AddressText(quint32 address) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg(address >> 16 & 0xFF)
        .arg(address >> 8 & 0xFF)
        .arg(address & 0xFF);
}

}  // namespace gui::common::grid
