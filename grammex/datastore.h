#pragma once

#include "findingcodes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace grammex {

// The data store of one call: the program modules and the point names, in
// one fixed text area. Module text grows upward from the bottom; point
// records are taken from the top downward. The store is large (about 2 MB):
// it lives in the library's static work area, never on a stack.
class DataStore {
public:
    static constexpr int kModuleCount = 100;
    static constexpr int kNoModule = 255;
    static constexpr int kCommonModule = 0;
    static constexpr int kProgramModule = 1;
    static constexpr int kMaxModuleLines = 9999;  // lines after the name line
    static constexpr std::size_t kMaxStoredLine = 255;
    static constexpr std::size_t kTextAreaSize = 2100000;
    static constexpr std::size_t kPointRecordSize = 60;
    static constexpr int kPointCount = 30000;  // point numbers 0-29999
    static constexpr std::size_t kPointNameLength = 16;

    // Steps through the stored lines of a module, numbered from 1 after the
    // name line.
    class ModuleLines {
    public:
        bool Next(std::string_view& line);
        int LineNumber() const { return number_; }

    private:
        friend class DataStore;
        const unsigned char* pos_ = nullptr;
        int number_ = 0;
    };

    void Reset();

    // Stores a module from a caller's text: its first line is the module's
    // name (at most 255 characters kept); longer lines are cut into pieces of
    // 255 characters, each counting as a line. A module keeps at most 9999
    // lines; loading stops silently when the limit or the end of the text
    // area is reached. An empty name line creates no module.
    void LoadModule(int module, const char* text);
    bool HasModule(int module) const;
    // The module of that name, searched from the highest number down;
    // kNoModule when none.
    int FindModule(std::string_view name) const;
    std::string_view ModuleName(int module) const;
    // Stored lines, the name line included (0 when there is no module).
    int ModuleLineCount(int module) const;
    ModuleLines Lines(int module) const;

    // Gives point `point` the name (its first 16 characters). A name owned
    // by another point moves to this one (code::kIdentifierExists); no room
    // for the point's record gives code::kMemoryFull.
    Code SetPointName(int point, std::string_view name);
    // The point's name, or empty.
    std::string_view PointName(int point) const;
    // The point that has the name: 0 and the point number, or
    // code::kPointNameUndefined / code::kPointNameIllegal.
    Code LookupPointName(std::string_view name, int& point) const;

    std::size_t TextBytesFree() const { return TextLimit() - textTop_; }

private:
    using NameKey = std::array<char, kPointNameLength>;
    static constexpr std::uint16_t kNoRecord = 0xFFFF;

    struct ModuleRecord {
        bool used = false;
        std::uint32_t offset = 0;
        int lineCount = 0;
    };

    static NameKey KeyOf(std::string_view name);
    static std::uint64_t BigEndianWord(const char* bytes);
    std::size_t TextLimit() const { return kTextAreaSize - kPointRecordSize * recordCount_; }
    bool AppendLine(std::string_view line);
    char* NameField(std::uint16_t record);
    const char* NameField(std::uint16_t record) const;
    NameKey PointKey(int point) const;
    // Index in the sorted list of the first name not below key.
    int LowerBound(const NameKey& key) const;
    void RemoveFromList(int point);

    std::array<ModuleRecord, kModuleCount> modules_{};
    std::array<std::uint16_t, kPointCount> recordOf_{};
    std::array<std::uint16_t, kPointCount> byName_{};  // named points, sorted by name
    // The name of each named point as two big-endian words, so that the
    // sorted list is searched with two integer comparisons per step.
    std::array<std::uint64_t, kPointCount> keyHigh_{};
    std::array<std::uint64_t, kPointCount> keyLow_{};
    int namedCount_ = 0;
    std::size_t recordCount_ = 0;
    std::size_t textTop_ = 0;
    std::array<unsigned char, kTextAreaSize> text_{};
};

}  // namespace grammex
