#pragma once
// ITextSource: where screens take their user-visible texts from. The composition root hands the
// localised text catalogue (in the selected language) to the screens through it.

#include <string>

#include "core/text_key.h"
#include "core/text_keys.h"

namespace Packs {

class ITextSource {
  public:
    virtual ~ITextSource() = default;
    virtual std::string Text(TextKey key) const = 0;
};

}  // namespace Packs
