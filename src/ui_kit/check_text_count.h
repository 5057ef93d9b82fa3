#pragma once
// CheckTextCount: tells whether a text has exactly a given number of characters (code points), for
// views that look different with, say, a one-digit and a two-digit count.

#include <string>

#include "core/event.h"
#include "engine/component.h"

namespace Packs {

class CheckTextCount : public Component {
  public:
    explicit CheckTextCount(int count) : textCountCheck(count) {}

    int textCountCheck;
    Event<> countTextEqualEvent;
    Event<> countTextNotEqualEvent;

    // Raises countTextEqualEvent when `text` has exactly textCountCheck characters, else
    // countTextNotEqualEvent.
    void CheckCountText(const std::string& text);
    // The number of characters (UTF-8 code points) of a text.
    static int CountCharacters(const std::string& text);
};

}  // namespace Packs
