/*
 * Turns palette JSON into a UiStyle by walking two tables that pair a JSON key with a pointer to
 * the member it sets. LoadFile starts from a default-built style, reads the whole file and hands
 * its text to Parse, which overwrites just the members whose entries are well formed. A bad entry
 * costs one warning and leaves its member as the caller passed it in, so one typo doesn't discard
 * the rest.
 */
#include "ui_kit/ui_palette.h"

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/log.h"
#include "core/my_color_util.h"

namespace Packs {

namespace {

// Parse looks up the keys in this table and no others, so a new colour in UiStyle needs a row here
// before JSON can set it.
std::vector<std::pair<const char*, Color UiStyle::*>> ColorFields() {
    return {{"text", &UiStyle::text},
            {"textMuted", &UiStyle::textMuted},
            {"button", &UiStyle::button},
            {"buttonText", &UiStyle::buttonText},
            {"panel", &UiStyle::panel},
            {"panelRaised", &UiStyle::panelRaised},
            {"accent", &UiStyle::accent},
            {"danger", &UiStyle::danger},
            {"disabledButton", &UiStyle::disabledButton},
            {"disabledText", &UiStyle::disabledText},
            {"dim", &UiStyle::dim},
            {"backdrop", &UiStyle::backdrop},
            {"focus", &UiStyle::focus},
            {"switchOn", &UiStyle::switchOn},
            {"switchOff", &UiStyle::switchOff}};
}

std::vector<std::pair<const char*, float UiStyle::*>> SizeFields() {
    return {{"cornerRadius", &UiStyle::cornerRadius},
            {"panelCornerRadius", &UiStyle::panelCornerRadius},
            {"titleSize", &UiStyle::titleSize},
            {"headingSize", &UiStyle::headingSize},
            {"bodySize", &UiStyle::bodySize},
            {"smallSize", &UiStyle::smallSize},
            {"spacing", &UiStyle::spacing},
            {"buttonHeight", &UiStyle::buttonHeight},
            {"bottomBarPaddingBelow16_9", &UiStyle::bottomBarPaddingBelow16_9},
            {"bottomBarPaddingAbove16_9", &UiStyle::bottomBarPaddingAbove16_9}};
}

}  // namespace

bool UiPalette::Parse(std::string_view text, UiStyle& style) {
    // With exceptions turned off, bad syntax comes back as a discarded value, which has to be
    // tested before any lookup.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("Cannot Read The Palette");
        return false;
    }
    // A missing section, or one that isn't an object, is skipped without a log line and Parse
    // still returns true.
    if (auto colors = root.find("colors"); colors != root.end() && colors->is_object()) {
        for (const auto& [name, field] : ColorFields()) {
            auto it = colors->find(name);
            if (it == colors->end()) continue;
            std::optional<Color> parsed;
            if (it->is_string()) parsed = MyColorUtil::FromRGBHex(it->get<std::string>());
            if (!parsed) {
                Log::Warning("Palette Colour Is Not A Colour: {0}", name);
                continue;
            }
            style.*field = *parsed;
        }
    }
    if (auto sizes = root.find("sizes"); sizes != root.end() && sizes->is_object()) {
        for (const auto& [name, field] : SizeFields()) {
            auto it = sizes->find(name);
            if (it == sizes->end()) continue;
            // Zero passes and -1 is refused. The type test comes first because get<double>()
            // throws on a string.
            if (!it->is_number() || it->get<double>() < 0) {
                Log::Warning("Palette Size Is Not A Size: {0}", name);
                continue;
            }
            style.*field = it->get<float>();
        }
    }
    return true;
}

UiStyle UiPalette::LoadFile(const std::string& path) {
    UiStyle style;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Cannot Read The Palette: {0}", path);
        return style;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The result can be ignored: Parse returns false before it writes to the style, so the
    // defaults are still intact.
    Parse(text.str(), style);
    return style;
}

}  // namespace Packs
