#pragma once
// ITextSource: where screens take their user-visible texts from, by key. The composition root hands
// the localised text catalogue to the screens through it; tests give a small table.

#include <string>

namespace Packs {

class ITextSource {
  public:
    virtual ~ITextSource() = default;
    // The text of `key` in the selected language; the key itself when it is unknown.
    virtual std::string Text(const std::string& key) const = 0;
};

}  // namespace Packs
