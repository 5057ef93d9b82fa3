/*
 * Turns JSON text into three lists: dot themes, border colours and backgrounds. LoadFile reads a
 * file whole and hands its text to Parse, which empties the lists, checks that the root is an
 * object and passes each array entry to a reader that answers false for an unusable one. Such
 * entries are logged and dropped, so list positions count accepted entries, not positions in the
 * JSON. A section that is absent or not an array leaves its list empty without failing the parse.
 */
#include "board_view/theme_catalogue.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/log.h"
#include "core/my_color_util.h"

namespace GameComponents {

using nlohmann::json;
using Packs::Color;
using Packs::Log;

namespace {

// Writes out only on success, so a caller's default colour survives a value that is not a string
// or does not parse.
bool ReadColor(const json& node, Color& out) {
    if (!node.is_string()) return false;
    auto parsed = Packs::MyColorUtil::FromRGBHex(node.get<std::string>());
    if (!parsed) return false;
    out = *parsed;
    return true;
}

// A value of another type counts as absent, which keeps get from throwing on it.
std::string StringOr(const json& node, const char* key, std::string fallback) {
    auto it = node.find(key);
    if (it == node.end() || !it->is_string()) return fallback;
    return it->get<std::string>();
}

// May leave theme half filled when it returns false, so the caller must discard it then.
bool ReadTheme(const json& node, DotTheme& theme) {
    if (!node.is_object()) return false;
    const std::string kind = StringOr(node, "dotThemeType", "");
    auto type = DotThemeTypeFromName(kind);
    if (!type) {
        Log::Warning("Skip Dot Theme With Unknown Kind: {0}", kind);
        return false;
    }
    theme.dotThemeType = *type;
    theme.displayName = StringOr(node, "displayName", kind);
    // The key has to match the spelling used in the data; otherwise the thumbnail silently becomes
    // "circle".
    theme.thumbnail = StringOr(node, "thumnail", "circle");
    theme.dotDefault = StringOr(node, "dotDefault", "circle");
    if (auto it = node.find("colors"); it != node.end() && it->is_array()) {
        for (const json& c : *it) {
            Color color;
            if (!ReadColor(c, color)) {
                Log::Warning("Skip Bad Colour In Dot Theme: {0}", kind);
                // One bad colour costs only itself: ["#E53935", 5] still gives a theme with one
                // colour.
                continue;
            }
            theme.colors.push_back(color);
        }
    }
    // Guarantees that every accepted theme has at least one colour.
    if (theme.colors.empty()) {
        Log::Warning("Skip Dot Theme Without Colours: {0}", kind);
        return false;
    }
    if (auto it = node.find("dots"); it != node.end() && it->is_array()) {
        for (const json& d : *it) {
            if (d.is_string()) theme.dots.push_back(d.get<std::string>());
        }
    }
    // A bad border colour keeps the theme, with colorBorder left at its default.
    if (auto it = node.find("colorBorder"); it != node.end() && !ReadColor(*it, theme.colorBorder)) {
        Log::Warning("Bad Border Colour In Dot Theme: {0}", kind);
    }
    if (auto it = node.find("isColorBorderLeftWithWhite"); it != node.end() && it->is_boolean()) {
        theme.isColorBorderLeftWithWhite = it->get<bool>();
    }
    return true;
}

bool ReadBackground(const json& node, BackgroundPicture& out) {
    if (!node.is_object()) return false;
    out.name = StringOr(node, "name", "");
    // "color" takes precedence over "top" and "bottom"; if it is bad, the entry is rejected even
    // when both of those are present.
    if (auto it = node.find("color"); it != node.end()) {
        out.kind = BackgroundPicture::Kind::Color;
        if (!ReadColor(*it, out.top)) return false;
        // A plain colour fills both ends, so top and bottom are set for either kind.
        out.bottom = out.top;
        return true;
    }
    auto top = node.find("top");
    auto bottom = node.find("bottom");
    if (top == node.end() || bottom == node.end()) return false;
    out.kind = BackgroundPicture::Kind::Gradient;
    return ReadColor(*top, out.top) && ReadColor(*bottom, out.bottom);
}

}  // namespace

bool ThemeCatalogue::Parse(std::string_view text) {
    dotThemes.clear();
    borderColors.clear();
    backgrounds.clear();
    // The false argument turns exceptions off; malformed text yields a discarded value, tested
    // below.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("Cannot Read Theme Catalogue");
        return false;
    }
    if (auto it = root.find("dotThemes"); it != root.end() && it->is_array()) {
        for (const json& node : *it) {
            DotTheme theme;
            if (ReadTheme(node, theme)) dotThemes.push_back(std::move(theme));
        }
    }
    if (auto it = root.find("borderColors"); it != root.end() && it->is_array()) {
        for (const json& node : *it) {
            Color color;
            if (ReadColor(node, color)) {
                borderColors.push_back(color);
            } else {
                Log::Warning("Skip Bad Border Colour: {0}", node.dump());
            }
        }
    }
    if (auto it = root.find("backgrounds"); it != root.end() && it->is_array()) {
        for (const json& node : *it) {
            BackgroundPicture picture;
            if (ReadBackground(node, picture)) {
                backgrounds.push_back(std::move(picture));
            } else {
                Log::Warning("Skip Bad Background: {0}", node.dump());
            }
        }
    }
    return true;
}

bool ThemeCatalogue::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Cannot Open Theme Catalogue: {0}", path);
        // Parse is not reached here, so the lists are cleared to drop entries from an earlier
        // load.
        dotThemes.clear();
        borderColors.clear();
        backgrounds.clear();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

}  // namespace GameComponents
