/*
 * Resolves the folder for pictures and builds file names in it. Find tries its sources in a fixed
 * order and returns the first usable answer, reading variables only through the lookup passed in,
 * so a caller can replace the real environment. Values from the environment and from the settings
 * file go through the same expansion, where an empty result means "not usable, try the next
 * source". Nothing here creates a folder or file.
 */
#include "services/pictures_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Packs {

namespace {
// "$HOME" is five characters, so with home "/home/u" the value "$HOME/Pics" becomes
// "/home/u/Pics". The absolute-path check runs after the expansion, so a relative home is refused
// too.
std::string Expand(std::string value, const std::string& home) {
    if (value.rfind("$HOME", 0) == 0) {
        if (home.empty()) return "";
        value = home + value.substr(5);
    }
    if (value.empty() || value[0] != '/') return "";
    return value;
}
}  // namespace

PicturesFolder::Lookup PicturesFolder::Environment() {
    return [](const std::string& name) {
        const char* v = std::getenv(name.c_str());
        return v ? std::string(v) : std::string();
    };
}

std::string PicturesFolder::FromUserDirs(const std::string& text, const std::string& home) {
    std::istringstream in(text);
    std::string line;
    std::string found;
    while (std::getline(in, line)) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        if (line.compare(start, 17, "XDG_PICTURES_DIR=") != 0) continue;
        // The prefix is 17 characters long. Trailing blanks and a carriage return must go before
        // the quote test, or a closing quote would not be the last character.
        std::string value = line.substr(start + 17);
        while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // No early exit: the last assignment wins, and an unusable last one yields empty even
        // after a good one.
        found = Expand(value, home);
    }
    return found;
}

std::string PicturesFolder::Find(const Lookup& env) {
    const std::string home = env("HOME");
    if (std::string direct = Expand(env("XDG_PICTURES_DIR"), home); !direct.empty()) return direct;
    std::string config = env("XDG_CONFIG_HOME");
    // An unset or relative config folder falls back to the one under home; without a home, config
    // stays empty and the file step is skipped.
    if (config.empty() || config[0] != '/') config = home.empty() ? "" : home + "/.config";
    if (!config.empty()) {
        std::ifstream file(config + "/user-dirs.dirs");
        if (file) {
            std::ostringstream text;
            text << file.rdbuf();
            if (std::string fromFile = FromUserDirs(text.str(), home); !fromFile.empty()) return fromFile;
        }
    }
    if (home.empty() || home[0] != '/') return "";
    return home + "/Pictures";
}

std::string PicturesFolder::NewFileName(const std::string& folder, const std::string& prefix,
                                        const std::string& stamp) {
    const std::filesystem::path base(folder);
    std::filesystem::path candidate = base / (prefix + "-" + stamp + ".png");
    std::error_code ec;
    // With "a-1.png" and "a-1-2.png" present the result is "a-1-3.png". The error_code overload
    // reports a failed check as "does not exist" instead of throwing, which ends the search.
    for (int n = 2; std::filesystem::exists(candidate, ec) && n < 10000; ++n) {
        candidate = base / (prefix + "-" + stamp + "-" + std::to_string(n) + ".png");
    }
    return candidate.string();
}

}  // namespace Packs
