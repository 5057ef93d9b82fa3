#pragma once
// ClipboardShareService: sharing on a desktop without a share sheet: the text goes to the
// clipboard (the player pastes it where they like). An attached image is not copied; its path is
// added on a line of its own.

#include "engine/i_device.h"
#include "services/i_share_service.h"

namespace Packs {

class ClipboardShareService : public IShareService {
  public:
    explicit ClipboardShareService(IDevice& device) : device_(device) {}
    void Share(const ShareRequest& request,
               std::function<void(ShareResult, const std::string& app)> done) override;

  private:
    IDevice& device_;
};

}  // namespace Packs
