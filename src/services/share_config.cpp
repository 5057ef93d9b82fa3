/*
 * Passes the subject, link and image path to the share service, and raises onShared from its
 * callback.
 */
#include "services/share_config.h"

#include "core/log.h"

namespace Packs {

std::string ShareConfig::GetLink() const {
    const std::string base = platform_ == RuntimePlatform::IPhone ? iosLink : storeLink_.Link();
    return base + "&referrer=utm_source=in_app_share";
}

void ShareConfig::ShareWithImage(const std::string& imagePath) {
    // Expires with this object, so an answer arriving later returns before using any member.
    std::weak_ptr<int> weak = life_;
    share_.Share({subject, GetLink(), imagePath}, [this, weak](ShareResult result, const std::string& app) {
        if (weak.expired()) return;
        if (result == ShareResult::Shared) onShared.Raise();
        Log::Info("Share result: {0}, selected app: {1}", ToString(result), app);
    });
}

}  // namespace Packs
