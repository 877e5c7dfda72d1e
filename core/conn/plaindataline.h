#pragma once

// The one test both ways of taking a data block's lines at once share: the
// recognizer's run of decoded lines and its byte fast path.

namespace core::conn {

// Whether a data block's line is data whatever follows, told by its first
// character and its last before the CR (a CR for an empty line): every
// refusal ("!NG="), end word (END, OK), framing word (RUN, READY) and the
// empty line of a blank end starts or ends otherwise.
inline bool PlainDataLine(char16_t first, char16_t last) {
    return first != u'\n' && first != u'!' && last != u'\r' && last != u'D' && last != u'K' &&
           last != u'N' && last != u'Y';
}

}  // namespace core::conn
