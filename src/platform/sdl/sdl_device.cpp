/*
 * Answers device questions from the system and SDL: network state, links, clipboard and platform.
 * OpenUrl() passes a link to SDL only after IsOpenableUrl() has accepted its scheme and
 * characters; refusals and SDL errors are logged and returned as false.
 */
#include "platform/sdl/sdl_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/log.h"

namespace Packs {

// Looks for an interface other than loopback that is up, running and has an IPv4 or IPv6 address.
// Nothing is sent, so a positive answer means a connected network and not that a server can be
// reached. The kind of link is not told apart: it is reported as local area network.
NetworkReachability SdlDevice::InternetReachability() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a != nullptr && !up; a = a->ifa_next) {
        // Interfaces without an address are listed with a null ifa_addr.
        if (a->ifa_addr == nullptr) continue;
        const int family = a->ifa_addr->sa_family;
        const bool running = (a->ifa_flags & IFF_UP) != 0 && (a->ifa_flags & IFF_RUNNING) != 0;
        up = running && (a->ifa_flags & IFF_LOOPBACK) == 0 && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

bool SdlDevice::IsOpenableUrl(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const bool web = scheme == "http" || scheme == "https";
    // Web links need the full "://": "http:page" is refused, while the other schemes need just
    // their colon.
    if (web && url.compare(colon, 3, "://") != 0) return false;
    // Control characters such as a line feed or DEL refuse the whole link, wherever they stand.
    const bool controls =
        std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
    return !controls && (web || scheme == "mailto" || scheme == "market" || scheme == "itms-apps");
}

bool SdlDevice::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Refused to open {0}: only web, mail and store links open", url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {0}: {1}", url, SDL_GetError());
        return false;
    }
    return true;
}

void SdlDevice::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("Cannot set the clipboard: {0}", SDL_GetError());
}

std::string SdlDevice::GetClipboardText() const {
    char* text = SDL_GetClipboardText();
    // The text is copied before SDL's buffer is freed; null becomes an empty string.
    std::string out = text != nullptr ? text : "";
    SDL_free(text);
    return out;
}

RuntimePlatform SdlDevice::Platform() const {
    const char* name = SDL_GetPlatform();
    if (std::strcmp(name, "Android") == 0) return RuntimePlatform::Android;
    if (std::strcmp(name, "iOS") == 0) return RuntimePlatform::IPhone;
    return RuntimePlatform::Desktop;
}

}  // namespace Packs
