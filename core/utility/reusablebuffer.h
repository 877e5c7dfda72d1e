#pragma once

// Buffers that are filled and emptied over and over, such as those of a bulk
// reply, keep their memory: fresh memory costs a page fault per page on its
// first use, more than the bytes copied into it.

#include <QtGlobal>

namespace core::utility {

// Empties `buffer` (a QByteArray or QString), keeping its memory unless it
// grew beyond `keep` elements.
template <typename Buffer>
void EmptyForReuse(Buffer& buffer, qsizetype keep) {
    if (buffer.capacity() > keep)
        buffer.clear();
    else
        buffer.resize(0);
}

}  // namespace core::utility
