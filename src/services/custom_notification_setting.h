#pragma once
// CustomNotificationSetting: the configured reminder texts (an id and per language its variants).

#include <string>
#include <vector>

#include "services/i_custom_notification_setting.h"

namespace Packs {

class CustomNotificationSetting : public ICustomNotificationSetting {
  public:
    int pushId = 0;
    std::vector<PushSettingForLanguage> pushSettings;

    int PushId() const override { return pushId; }
    PushSettingForLanguage GetPushSetting(SystemLanguage language) const override;

    // A setting with this id and one text for `language`.
    static CustomNotificationSetting CreateInstanceWithData(int pushId, const std::string& title,
                                                            const std::string& text, SystemLanguage language);
};

}  // namespace Packs
