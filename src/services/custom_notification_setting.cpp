/*
 * Picks the reminder texts for a language and builds settings that hold a single text.
 */
#include "services/custom_notification_setting.h"

namespace Packs {

// The first entry for the language wins; without one the first configured entry serves, whatever
// its language, and an empty list gives a default result. With English then French configured,
// German gets English.
PushSettingForLanguage CustomNotificationSetting::GetPushSetting(SystemLanguage language) const {
    for (const auto& entry : pushSettings) {
        if (entry.language == language) return entry;
    }
    if (!pushSettings.empty()) return pushSettings.front();
    return {};
}

CustomNotificationSetting CustomNotificationSetting::CreateInstanceWithData(int pushId,
                                                                            const std::string& title,
                                                                            const std::string& text,
                                                                            SystemLanguage language) {
    CustomNotificationSetting setting;
    setting.pushId = pushId;
    setting.pushSettings.push_back({language, {PushSetting{title, text}}});
    return setting;
}

}  // namespace Packs
