#pragma once

// Loads the built libGrammex.so the way the program does: by absolute path,
// through its exported C entry points only.

#include "grammex.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <ostream>
#include <string>
#include <vector>

namespace grammextest {

struct Finding {
    int kind;
    int number;
    int code;
    int group;

    bool operator==(const Finding&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Finding& f) {
        return out << "{kind " << f.kind << ", number " << f.number << ", " << f.group << "."
                   << f.code << "}";
    }
};

class GrammexLibrary {
public:
    static GrammexLibrary& Instance() {
        static GrammexLibrary library;
        return library;
    }

    GrammexEntry Entry(const char* name) const {
        return handle_ ? reinterpret_cast<GrammexEntry>(dlsym(handle_, name)) : nullptr;
    }
    GrammexStoppedEntry StoppedEntry() const {
        return handle_ ? reinterpret_cast<GrammexStoppedEntry>(dlsym(handle_, "GrammexStopped"))
                       : nullptr;
    }
    bool IsLoaded() const { return handle_ != nullptr; }
    std::string Error() const { return error_; }

private:
    GrammexLibrary() : handle_(dlopen(GRAMMEX_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL)) {
        if (!handle_)
            error_ = dlerror();
    }
    // The library stays loaded for the whole test program.

    void* handle_;
    std::string error_;
};

struct Texts {
    const char* program = nullptr;
    const char* common = nullptr;
    const char* points = nullptr;
    const char* io = nullptr;
};

// Calls an entry point with an array larger than any capacity used, filled
// with a pattern, and checks that nothing past the returned count was
// written.
inline std::vector<Finding> Check(const char* entryName, const Texts& texts, int capacity = 100) {
    constexpr int kArraySize = 120;
    const GrammexEntry entry = GrammexLibrary::Instance().Entry(entryName);
    EXPECT_NE(entry, nullptr) << entryName << ": " << GrammexLibrary::Instance().Error();
    if (!entry)
        return {};
    GrammexResult results[kArraySize];
    for (GrammexResult& r : results)
        r = {-7, -7, 0xEEEE, 0xEEEE};
    const GrammexRequest request{texts.program, texts.common, texts.points, texts.io};
    const int count = entry(&request, results, capacity);
    EXPECT_GE(count, 0);
    EXPECT_LE(count, 100);
    std::vector<Finding> findings;
    for (int i = 0; i < kArraySize; ++i) {
        const GrammexResult& r = results[i];
        if (i < count)
            findings.push_back({r.kind, r.number, r.code, r.group});
        else
            EXPECT_EQ(r.kind, -7) << "entry " << i << " written past the count " << count;
    }
    return findings;
}

// GrammexStopped after the last call.
inline bool Stopped() {
    const GrammexStoppedEntry stopped = GrammexLibrary::Instance().StoppedEntry();
    EXPECT_NE(stopped, nullptr);
    return stopped && stopped() == 1;
}

}  // namespace grammextest
