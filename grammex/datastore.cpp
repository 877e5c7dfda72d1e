/*
 * Holds module texts and point names in one byte area: module lines grow from the front as a
 * length byte and the characters, each module ending with a 0 byte, while fixed-size point name
 * records are taken from the back. Points map to records through recordOf_, and byName_ keeps
 * named points sorted by name key, compared as two big-endian 64-bit words cached in keyHigh_ and
 * keyLow_. A module's first stored line is its name, and ModuleLines walks the lines after it.
 */
#include "datastore.h"

#include "cursor.h"
#include "linereader.h"

#include <algorithm>
#include <cstring>

namespace grammex {

// A zero length byte is the module's end; LoadModule stores no empty line after the name line.
bool DataStore::ModuleLines::Next(std::string_view& line) {
    if (!pos_ || *pos_ == 0)
        return false;
    const std::size_t length = *pos_;
    line = std::string_view(reinterpret_cast<const char*>(pos_ + 1), length);
    pos_ += 1 + length;
    ++number_;
    return true;
}

void DataStore::Reset() {
    modules_.fill(ModuleRecord{});
    recordOf_.fill(kNoRecord);
    namedCount_ = 0;
    recordCount_ = 0;
    textTop_ = 0;
}

bool DataStore::AppendLine(std::string_view line) {
    // Room for the length byte, the characters and the module's final 0.
    if (textTop_ + 1 + line.size() + 1 > TextLimit())
        return false;
    // The final 0 is not written here; LoadModule writes it once after the last line, in the byte
    // each check kept free.
    text_[textTop_] = static_cast<unsigned char>(line.size());
    std::memcpy(&text_[textTop_ + 1], line.data(), line.size());
    textTop_ += 1 + line.size();
    return true;
}

// An out-of-range or used slot, or text with no line, leaves the store unchanged.
void DataStore::LoadModule(int module, const char* text) {
    if (module < 0 || module >= kModuleCount || modules_[module].used)
        return;
    LineReader reader(text);
    std::string_view line;
    if (!reader.ReadLine(line))
        return;
    ModuleRecord record{true, std::uint32_t(textTop_), 1};
    if (!AppendLine(line.substr(0, kMaxStoredLine)))
        return;
    // Stops at the first line that does not fit: later lines keep their
    // numbers only while nothing before them is missing.
    bool full = false;
    while (!full && reader.ReadLine(line)) {
        // A line longer than kMaxStoredLine is split into several stored lines, each counted: one
        // of 2.5 times the limit becomes three. Empty lines are skipped and not counted.
        while (!line.empty()) {
            // lineCount starts at 1 for the name line, so lineCount - 1 counts body lines against
            // kMaxModuleLines.
            if (record.lineCount - 1 >= kMaxModuleLines ||
                !AppendLine(line.substr(0, kMaxStoredLine))) {
                full = true;
                break;
            }
            ++record.lineCount;
            line.remove_prefix(std::min(line.size(), kMaxStoredLine));
        }
    }
    // This byte always fits, since every successful AppendLine left room for it.
    text_[textTop_++] = 0;
    modules_[module] = record;
}

bool DataStore::HasModule(int module) const {
    return module >= 0 && module < kModuleCount && modules_[module].used;
}

// Searched from the highest slot down, so with duplicate names the highest-numbered module wins.
int DataStore::FindModule(std::string_view name) const {
    for (int m = kModuleCount - 1; m >= 0; --m) {
        if (modules_[m].used && ModuleName(m) == name)
            return m;
    }
    return kNoModule;
}

std::string_view DataStore::ModuleName(int module) const {
    if (!HasModule(module))
        return {};
    const unsigned char* p = &text_[modules_[module].offset];
    return std::string_view(reinterpret_cast<const char*>(p + 1), *p);
}

int DataStore::ModuleLineCount(int module) const {
    return HasModule(module) ? modules_[module].lineCount : 0;
}

DataStore::ModuleLines DataStore::Lines(int module) const {
    ModuleLines lines;
    if (HasModule(module)) {
        const unsigned char* p = &text_[modules_[module].offset];
        lines.pos_ = p + 1 + *p;
    }
    return lines;
}

// Names longer than kPointNameLength are cut and shorter ones padded with zero bytes, so keys
// compare as fixed-size byte arrays.
DataStore::NameKey DataStore::KeyOf(std::string_view name) {
    NameKey key{};
    std::memcpy(key.data(), name.data(), std::min(name.size(), kPointNameLength));
    return key;
}

std::uint64_t DataStore::BigEndianWord(const char* bytes) {
    std::uint64_t word = 0;
    for (int i = 0; i < 8; ++i)
        word = word << 8 | std::uint8_t(bytes[i]);
    return word;
}

char* DataStore::NameField(std::uint16_t record) {
    // Record 0 is the last kPointRecordSize bytes of the area; each further record lies just below
    // the previous one.
    return reinterpret_cast<char*>(&text_[kTextAreaSize - kPointRecordSize * (record + 1u)]);
}

const char* DataStore::NameField(std::uint16_t record) const {
    return reinterpret_cast<const char*>(&text_[kTextAreaSize - kPointRecordSize * (record + 1u)]);
}

DataStore::NameKey DataStore::PointKey(int point) const {
    NameKey key{};
    if (recordOf_[point] != kNoRecord)
        std::memcpy(key.data(), NameField(recordOf_[point]), kPointNameLength);
    return key;
}

int DataStore::LowerBound(const NameKey& key) const {
    // Byte order, compared as two big-endian 64-bit words.
    const std::uint64_t high = BigEndianWord(key.data());
    const std::uint64_t low = BigEndianWord(key.data() + 8);
    // Compares through the cached words of each listed point, not by reading its name field.
    const auto less = [&](std::uint16_t point, const NameKey&) {
        return keyHigh_[point] < high || (keyHigh_[point] == high && keyLow_[point] < low);
    };
    return int(std::lower_bound(byName_.begin(), byName_.begin() + namedCount_, key, less) -
               byName_.begin());
}

// The record stays allocated and mapped; only its name bytes are zeroed.
void DataStore::RemoveFromList(int point) {
    const int at = LowerBound(PointKey(point));
    if (at < namedCount_ && byName_[at] == point) {
        std::copy(byName_.begin() + at + 1, byName_.begin() + namedCount_, byName_.begin() + at);
        --namedCount_;
    }
    std::memset(NameField(recordOf_[point]), 0, kPointNameLength);
}

Code DataStore::SetPointName(int point, std::string_view name) {
    if (point < 0 || point >= kPointCount)
        return code::kNumberError;
    if (recordOf_[point] == kNoRecord) {
        if (TextBytesFree() < kPointRecordSize)
            return code::kMemoryFull;
        // Records are handed out in order and only Reset reclaims them.
        recordOf_[point] = std::uint16_t(recordCount_++);
        std::memset(NameField(recordOf_[point]), 0, kPointRecordSize);
    }
    const NameKey key = KeyOf(name);
    const bool named = PointKey(point) != NameKey{};
    if (named) {
        // Setting the name a point already has returns 0 and changes nothing.
        if (PointKey(point) == key)
            return 0;
        RemoveFromList(point);
    }
    if (key == NameKey{})
        return 0;

    const int at = LowerBound(key);
    Code result = 0;
    if (at < namedCount_ && PointKey(byName_[at]) == key) {
        // Another point owns the name: it moves here.
        std::memset(NameField(recordOf_[byName_[at]]), 0, kPointNameLength);
        byName_[at] = std::uint16_t(point);
        // The move succeeds but returns kIdentifierExists, so the caller can tell that another
        // point lost its name.
        result = code::kIdentifierExists;
    } else {
        // Shifts later entries up by one to keep byName_ sorted.
        std::copy_backward(byName_.begin() + at, byName_.begin() + namedCount_,
                           byName_.begin() + namedCount_ + 1);
        byName_[at] = std::uint16_t(point);
        ++namedCount_;
    }
    std::memcpy(NameField(recordOf_[point]), key.data(), kPointNameLength);
    // The cached words must match the name field, since LowerBound compares through them.
    keyHigh_[point] = BigEndianWord(key.data());
    keyLow_[point] = BigEndianWord(key.data() + 8);
    return result;
}

std::string_view DataStore::PointName(int point) const {
    if (point < 0 || point >= kPointCount || recordOf_[point] == kNoRecord)
        return {};
    const char* field = NameField(recordOf_[point]);
    // strnlen stops at kPointNameLength, since a full-length name has no terminating 0.
    return std::string_view(field, strnlen(field, kPointNameLength));
}

Code DataStore::LookupPointName(std::string_view name, int& point) const {
    // Only the first kPointNameLength characters count and only they are validated, so a longer
    // name with a bad character past that length still resolves.
    const std::string_view significant = name.substr(0, kPointNameLength);
    if (significant.empty() || !IsLetter(significant.front()) ||
        !std::all_of(significant.begin(), significant.end(), IsNameChar))
        return code::kPointNameIllegal;
    const NameKey key = KeyOf(significant);
    const int at = LowerBound(key);
    if (at >= namedCount_ || PointKey(byName_[at]) != key)
        return code::kPointNameUndefined;
    point = byName_[at];
    return 0;
}

}  // namespace grammex
