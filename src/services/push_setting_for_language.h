#pragma once
// PushSettingForLanguage: the reminder variants of one language; one is drawn at random.

#include <random>
#include <vector>

#include "core/system_language.h"
#include "services/push_setting.h"

namespace Packs {

struct PushSettingForLanguage {
    SystemLanguage language = SystemLanguage::English;
    std::vector<PushSetting> settings;

    // A variant drawn uniformly; an empty setting when there is none.
    PushSetting GetRandomSetting(std::mt19937& random) const;
};

}  // namespace Packs
