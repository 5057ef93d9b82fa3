/*
 * Brings SDL up, settles the folder for saved data, then builds the window host and the services
 * and hands the services by reference to one Platform object. The order matters: hints are set
 * before SDL_Init, and the folder is checked before the window is made. The destructor undoes the
 * work in an order that lets each part go while SDL still runs.
 */
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "core/log.h"
#include "platform/sdl/data_folder_migration.h"

namespace Packs {

// An empty result is the failure signal; `error` is written just in that case. A requested folder
// is made absolute and normalised before it is judged, so "/tmp/.." becomes "/" and is refused.
std::string SdlPlatform::ResolveDataDir(const std::string& requested, std::string& error) {
    namespace fs = std::filesystem;
    std::string folder;
    if (requested.empty()) {
        // No organisation folder: the data lives in ".../pipework/" (early builds used
        // ".../pipework/pipework/"; what they saved moves up).
        char* pref = SDL_GetPrefPath("", kAppFolderName);
        if (pref == nullptr) {
            error = Format("Cannot find a folder for saved data: {0}", SDL_GetError());
            return {};
        }
        folder = pref;
        // SDL allocated the string, so SDL must free it, after the copy into `folder`.
        SDL_free(pref);
        DataFolderMigration::Migrate(folder, kAppFolderName);
        return folder;
    }
    std::error_code ec;
    const fs::path absolute = fs::absolute(fs::path(requested), ec).lexically_normal();
    if (ec || absolute.empty() || absolute == absolute.root_path() || absolute.relative_path().empty()) {
        error = Format("Refused data folder \"{0}\": it must not be empty or the root", requested);
        return {};
    }
    fs::create_directories(absolute, ec);
    if (ec || !fs::is_directory(absolute)) {
        error =
            Format("Cannot use data folder {0}: {1}", absolute.string(), ec ? ec.message() : "not a folder");
        return {};
    }
    folder = absolute.string();
    // Normalising keeps a trailing slash ("/data/x/" stays as it is), so one is added just where
    // it is lacking.
    if (folder.back() != '/') folder += '/';
    return folder;
}

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const RunOptions& options, MainThreadDispatcher& dispatcher,
                                                 const std::string& fontFile) {
    std::string error;
    // Headless runs: no display and no sound device needed, the same pictures everywhere.
    if (options.offscreen) {
        // SDL_Init picks the video driver, so this has to come before it.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // The window's own memory framebuffer: no GL driver loaded behind the software renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    }
    // With both conversions off, one press does not arrive twice, once as a finger and once as a
    // mouse button.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("Cannot start SDL: {0}", SDL_GetError());
        return nullptr;
    }
    const std::string folder = ResolveDataDir(options.dataDir, error);
    if (folder.empty()) {
        Log::Error("{0}", error);
        // No SdlPlatform exists yet whose destructor would shut SDL down.
        SDL_Quit();
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG);
    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    SdlHostOptions hostOptions;
    hostOptions.offscreen = options.offscreen;
    hostOptions.fontFile = fontFile;
    // Both sides must be positive; 1280 by 0 keeps the host's default size.
    if (options.windowWidth > 0 && options.windowHeight > 0) {
        hostOptions.width = options.windowWidth;
        hostOptions.height = options.windowHeight;
    }
    p->host_ = std::make_unique<SdlHost>(hostOptions);
    // From here on, returning nullptr destroys `p`, and its destructor shuts SDL down.
    if (!p->host_->Ok()) return nullptr;
    p->audio_ = std::make_unique<SdlAudio>();
    p->http_ = std::make_unique<CurlHttp>(dispatcher);
    p->device_ = std::make_unique<SdlDevice>(folder);
    p->haptics_ = std::make_unique<SdlHaptics>();
    p->services_ = std::make_unique<Platform>(*p->audio_, *p->haptics_, p->prefs_, *p->http_, *p->device_);
    Log::Info("Data folder: {0}", folder);
    return p;
}

// Members would otherwise be destroyed after this body, and so after SDL_Quit. The services go
// first because they were built from references to the other parts.
SdlPlatform::~SdlPlatform() {
    services_.reset();
    haptics_.reset();
    device_.reset();
    http_.reset();
    audio_.reset();
    host_.reset();
    IMG_Quit();
    SDL_Quit();
}

}  // namespace Packs
