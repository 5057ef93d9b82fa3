/*
 * Counts UTF-8 code points and raises one of two events depending on whether the count matches.
 */
#include "ui_kit/check_text_count.h"

namespace Packs {

int CheckTextCount::CountCharacters(const std::string& text) {
    int count = 0;
    for (unsigned char ch : text) {
        // Continuation bytes have the form 10xxxxxx and are skipped, so the two bytes C3 A9 count
        // as one.
        if ((ch & 0xC0) != 0x80) ++count;
    }
    return count;
}

void CheckTextCount::CheckCountText(const std::string& text) {
    if (CountCharacters(text) == textCountCheck) {
        countTextEqualEvent.Raise();
    } else {
        countTextNotEqualEvent.Raise();
    }
}

}  // namespace Packs
