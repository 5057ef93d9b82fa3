#pragma once
// PushSetting: one variant of a reminder's title and text.

#include <string>

namespace Packs {

struct PushSetting {
    std::string title;
    std::string text;
};

}  // namespace Packs
