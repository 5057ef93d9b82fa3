/*
 * Keeps the whole device in plain fields: the setters prepare what the IDevice queries return, and
 * the recorded links and text can be read back afterwards.
 */
#pragma once
// NullDevice: a desktop-like device with a chosen data folder, reachability and platform;
// opened links and the clipboard stay in memory.

#include <string>
#include <vector>

#include "engine/i_device.h"

namespace Packs {

class NullDevice : public IDevice {
  public:
    explicit NullDevice(std::string dataPath = "./") : dataPath_(std::move(dataPath)) {}

    std::string PersistentDataPath() const override { return dataPath_; }
    NetworkReachability InternetReachability() const override { return reachability_; }
    // Reports success for every URL, so a caller's failure path never runs here. Links are
    // appended in call order, duplicates included.
    bool OpenUrl(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    std::string GetClipboardText() const override { return clipboard_; }
    RuntimePlatform Platform() const override { return platform_; }

    void SetDataPath(std::string path) { dataPath_ = std::move(path); }
    void SetReachability(NetworkReachability r) { reachability_ = r; }
    void SetPlatform(RuntimePlatform p) { platform_ = p; }
    const std::vector<std::string>& OpenedUrls() const { return opened_; }

  private:
    std::string dataPath_;
    // Starts offline, so code that checks reachability takes its no-network path until
    // SetReachability says otherwise.
    NetworkReachability reachability_ = NetworkReachability::NotReachable;
    RuntimePlatform platform_ = RuntimePlatform::Desktop;
    std::string clipboard_;
    std::vector<std::string> opened_;
};

}  // namespace Packs
