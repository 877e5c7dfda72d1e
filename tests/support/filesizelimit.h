#pragma once

// A full disk for one test: while the limit stands, a write that would make
// any file of the process larger than `bytes` fails with EFBIG (SIGXFSZ is
// ignored, so the process lives). The old limit and signal action come back
// at the end of the scope.

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace testsupport {

class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit m_old {};
    struct sigaction m_oldAction {};
};

}  // namespace testsupport
