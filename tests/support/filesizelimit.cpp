/*
 * Lowers the process's soft file-size limit and ignores SIGXFSZ, so oversized writes fail instead
 * of ending the process; the destructor restores the saved limit and signal action.
 */
#include "tests/support/filesizelimit.h"

namespace testsupport {

FileSizeLimit::FileSizeLimit(std::size_t bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &m_oldAction);
    ::getrlimit(RLIMIT_FSIZE, &m_old);
    struct rlimit limit = m_old;
    // Only the soft limit drops and the hard limit keeps its old value, so the destructor may
    // raise the soft limit back without privileges.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &m_old);
    ::sigaction(SIGXFSZ, &m_oldAction, nullptr);
}

}  // namespace testsupport
