#pragma once
// ICustomNotificationSetting: a reminder's id and its texts per language.

#include "core/system_language.h"
#include "services/push_setting_for_language.h"

namespace Packs {

class ICustomNotificationSetting {
  public:
    virtual ~ICustomNotificationSetting() = default;
    virtual int PushId() const = 0;
    // The entry of the language, else the first entry; an empty entry when there is none.
    virtual PushSettingForLanguage GetPushSetting(SystemLanguage language) const = 0;
};

}  // namespace Packs
