#pragma once
// ShareConfig: sharing the app's store link. The shared text is the link with the referrer
// "&referrer=utm_source=in_app_share"; onShared is raised only when the share went through.

#include <string>

#include "core/event.h"
#include "engine/i_device.h"
#include "services/i_share_service.h"
#include "services/store_link.h"

namespace Packs {

class ShareConfig {
  public:
    ShareConfig(IShareService& share, RuntimePlatform platform, StoreLink storeLink)
        : share_(share), platform_(platform), storeLink_(std::move(storeLink)) {}

    std::string subject;
    std::string iosLink;
    Event<> onShared;

    std::string GetLink() const;
    void Share() { ShareWithImage(""); }
    // Shares with an image file attached (the screenshot path, once one is taken).
    void ShareWithImage(const std::string& imagePath);

  private:
    IShareService& share_;
    RuntimePlatform platform_;
    StoreLink storeLink_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace Packs
