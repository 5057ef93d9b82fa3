// libFuzzer target: the --script reader. A script that parses must answer every query about its
// frames and inject its input without fault; key names are rewritten by a namer that refuses some.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/input.h"
#include "engine/script_player.h"
#include "quiet_log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Packs::ScriptPlayer;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = ScriptPlayer::Parse(text, error);
    if (!script) {
        if (error.empty()) {
            std::fprintf(stderr, "refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    auto namer = [](const std::string& name) -> std::optional<std::string> {
        if (name.size() > 3 && name[0] == 'Z') return std::nullopt;
        return name;
    };
    script->CanonicalizeKeys(namer, error);
    Packs::Input input;
    long long previous = -1;
    int checked = 0;
    for (const auto& command : script->Commands()) {
        if (command.frame < previous) {
            std::fprintf(stderr, "commands out of frame order\n");
            std::abort();
        }
        previous = command.frame;
        if (++checked > 64) continue;
        script->InjectInput(command.frame, input);
        (void)script->ScreenshotsAt(command.frame);
        (void)script->QuitsAt(command.frame);
        (void)script->ResizeAt(command.frame);
    }
    if (!script->Commands().empty() && script->LastFrame() != previous) {
        std::fprintf(stderr, "last frame is not the last command's\n");
        std::abort();
    }
    return 0;
}
