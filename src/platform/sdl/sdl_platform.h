#pragma once
// SdlPlatform: the desktop platform of the game binary: SDL video, window and events, sound,
// the device, HTTP through libcurl, in-memory preferences until the file store is plugged in
// with Services().SetPrefs, and vibration through SdlHaptics. Create() picks the persistent data
// folder: the --data-dir folder (created if missing; an empty or root path is refused) or SDL's per-user
// preference folder (".../pipework/", see DataFolderMigration).

#include <memory>
#include <string>

#include "engine/memory_prefs.h"
#include "engine/platform.h"
#include "engine/run_options.h"
#include "platform/curl/curl_http.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_haptics.h"
#include "platform/sdl/sdl_host.h"

namespace Packs {

class SdlPlatform {
  public:
    // nullptr (with the reason logged) when SDL or the window cannot start or the data folder
    // is refused. `dispatcher` receives the HTTP completions (the engine's). Text is drawn with
    // `fontFile` (the system's font when empty or missing).
    static std::unique_ptr<SdlPlatform> Create(const RunOptions& options, MainThreadDispatcher& dispatcher,
                                               const std::string& fontFile = "");
    ~SdlPlatform();

    Platform& Services() { return *services_; }
    SdlHost& Host() { return *host_; }

    // The folder for --data-dir or the platform's default, with a trailing '/'; empty and
    // `error` set when refused.
    static std::string ResolveDataDir(const std::string& requested, std::string& error);
    // The per-user data folder's name under the system's folder for application data.
    static constexpr const char* kAppFolderName = "pipework";

  private:
    SdlPlatform() = default;

    std::unique_ptr<SdlHost> host_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlHaptics> haptics_;
    MemoryPrefs prefs_;
    std::unique_ptr<CurlHttp> http_;
    std::unique_ptr<SdlDevice> device_;
    std::unique_ptr<Platform> services_;
};

}  // namespace Packs
