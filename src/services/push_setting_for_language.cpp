/*
 * Draws one variant using the caller's generator.
 */
#include "services/push_setting_for_language.h"

namespace Packs {

PushSetting PushSettingForLanguage::GetRandomSetting(std::mt19937& random) const {
    // On an empty list, size() - 1 would wrap to a huge bound.
    if (settings.empty()) return {};
    std::uniform_int_distribution<std::size_t> pick(0, settings.size() - 1);
    return settings[pick(random)];
}

}  // namespace Packs
