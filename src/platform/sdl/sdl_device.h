#pragma once
// SdlDevice: the desktop device. Links open only when they are web, mail or store links, so a
// link received from a server cannot start another kind of program.

#include <string>

#include "engine/i_device.h"

namespace Packs {

class SdlDevice : public IDevice {
  public:
    explicit SdlDevice(std::string dataPath) : dataPath_(std::move(dataPath)) {}

    std::string PersistentDataPath() const override { return dataPath_; }
    NetworkReachability InternetReachability() const override;
    bool OpenUrl(const std::string& url) override;
    void SetClipboardText(const std::string& text) override;
    std::string GetClipboardText() const override;
    RuntimePlatform Platform() const override;

    // http, https, mailto and the two app-store schemes.
    static bool IsOpenableUrl(const std::string& url);

  private:
    std::string dataPath_;
};

}  // namespace Packs
