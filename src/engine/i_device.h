#pragma once
// IDevice: what the game asks of the device besides drawing, sound and input: the persistent
// data folder, network reachability, opening a link, the clipboard, and which platform runs.

#include <string>

namespace Packs {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class RuntimePlatform { Desktop, Android, IPhone };

class IDevice {
  public:
    virtual ~IDevice() = default;
    // The folder for files that outlive the run, ending in '/'.
    virtual std::string PersistentDataPath() const = 0;
    virtual NetworkReachability InternetReachability() const = 0;
    // Opens a link in the system's browser or store; false when it could not.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string GetClipboardText() const = 0;
    virtual RuntimePlatform Platform() const = 0;
};

}  // namespace Packs
