/*
 * Fills the board settings from JSON text, field by field, on top of whatever values the struct
 * already holds. LoadFile reads the whole file into memory and hands it to Parse, which takes one
 * section object at a time and passes each field to Read. Read writes a field only when the entry
 * has a fitting type and range, so a wrong entry costs one warning and leaves its neighbours
 * alone. Parse returns false only when the text is not a JSON object, before any field has been
 * touched.
 */
#include "board_view/board_view_config.h"

#include <cfloat>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/log.h"
#include "core/my_color_util.h"

namespace GameComponents {

using nlohmann::json;

namespace {

// The field's type picks the check at compile time. A branch that accepts the value returns at
// once, so every refused value falls through to the warning at the end with `out` unchanged. For
// example "thinEdge": "0.1" is a string, so it warns and thinEdge stays 0.035. A type without a
// branch would only ever warn.
template <typename T>
void Read(const json& node, const char* key, T& out) {
    auto it = node.find(key);
    // An absent key is normal and stays silent.
    if (it == node.end()) return;
    if constexpr (std::is_same_v<T, float>) {
        // A number beyond float's range has no float value (converting it would be undefined).
        if (it->is_number() && std::fabs(it->get<double>()) <= static_cast<double>(FLT_MAX)) {
            out = static_cast<float>(it->get<double>());
            return;
        }
    } else if constexpr (std::is_same_v<T, int>) {
        // Integers beyond int's range would wrap to some other setting.
        if (it->is_number_integer() && it->get<double>() >= std::numeric_limits<int>::min() &&
            it->get<double>() <= std::numeric_limits<int>::max()) {
            // A whole number written as 10.0 is refused, since JSON stores it as a float. The
            // range is compared in double, so 3000000000 is seen as above 2147483647 before any
            // narrowing.
            out = it->get<int>();
            return;
        }
    } else if constexpr (std::is_same_v<T, Packs::Color>) {
        if (it->is_string()) {
            if (auto c = Packs::MyColorUtil::FromRGBHex(it->get<std::string>())) {
                out = *c;
                return;
            }
        }
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        if (it->is_array()) {
            // The list is replaced, not merged. Elements that are not strings are dropped without
            // a warning and later ones move up: ["A", 5, "C"] gives "C" index 1.
            out.clear();
            for (const json& e : *it) {
                if (e.is_string()) out.push_back(e.get<std::string>());
            }
            return;
        }
    }
    Packs::Log::Warning("Bad Board View Setting: {0}", key);
}

// The result refers into `root` or to the static empty object, so `root` must outlive it. A
// missing section, or one that is not an object, reads as empty and its fields stay as they are.
const json& Section(const json& root, const char* key) {
    static const json empty = json::object();
    auto it = root.find(key);
    return it != root.end() && it->is_object() ? *it : empty;
}

}  // namespace

// The first match wins. Parse appends its pairs, so after two calls the earlier key for a field is
// the one returned.
std::string BoardViewConfig::KeyOf(std::string_view field) const {
    for (const auto& [name, key] : keys) {
        if (name == field) return key;
    }
    return std::string(field);
}

bool BoardViewConfig::Parse(std::string_view text) {
    // The false argument turns parse exceptions off; malformed text comes back as a discarded
    // value instead.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Packs::Log::Error("Cannot Read Board View Settings");
        return false;
    }
    const json& c = Section(root, "cells");
    Read(c, "thinEdge", cells.thinEdge);
    Read(c, "boldEdge", cells.boldEdge);
    Read(c, "thinEdgeMinPixels", cells.thinEdgeMinPixels);
    Read(c, "boldEdgeMinPixels", cells.boldEdgeMinPixels);
    Read(c, "wallLighten", cells.wallLighten);
    Read(c, "wallOrder", cells.wallOrder);
    Read(c, "fillScale", cells.fillScale);
    Read(c, "fillAlpha", cells.fillAlpha);
    Read(c, "fillOrder", cells.fillOrder);
    Read(c, "edgeOrder", cells.edgeOrder);
    const json& l = Section(root, "lines");
    Read(l, "orderInLayer", lines.orderInLayer);
    Read(l, "orderInLayerTop", lines.orderInLayerTop);
    Read(l, "lineWidthSquare", lines.lineWidthSquare);
    Read(l, "lineWidthHexa", lines.lineWidthHexa);
    Read(l, "cornerRadiusSquare", lines.cornerRadiusSquare);
    Read(l, "cornerRadiusHexa", lines.cornerRadiusHexa);
    Read(l, "sizePercentLineTop", lines.sizePercentLineTop);
    Read(l, "timeAutoCompleteLine", lines.timeAutoCompleteLine);
    const json& d = Section(root, "dots");
    Read(d, "scaleSquareCellView", dots.scaleSquareCellView);
    Read(d, "scaleHexaCellView", dots.scaleHexaCellView);
    Read(d, "scaleSquareLetterView", dots.scaleSquareLetterView);
    Read(d, "scaleHexaLetterView", dots.scaleHexaLetterView);
    Read(d, "miniScale", dots.miniScale);
    Read(d, "labelHeight", dots.labelHeight);
    Read(d, "labelStroke", dots.labelStroke);
    Read(d, "ringOrder", dots.ringOrder);
    Read(d, "bodyOrder", dots.bodyOrder);
    Read(d, "labelOrder", dots.labelOrder);
    Read(d, "miniOrder", dots.miniOrder);
    Read(d, "letters", dots.letters);
    Read(d, "numbers", dots.numbers);
    const json& f = Section(root, "finger");
    Read(f, "fullAlpha", finger.fullAlpha);
    Read(f, "blueAlpha", finger.blueAlpha);
    Read(f, "scaleSquareCell", finger.scaleSquareCell);
    Read(f, "order", finger.order);
    const json& k = Section(root, "cursor");
    Read(k, "innerRadius", cursor.innerRadius);
    Read(k, "outerRadius", cursor.outerRadius);
    Read(k, "idleColor", cursor.idleColor);
    Read(k, "holdingColor", cursor.holdingColor);
    Read(k, "order", cursor.order);
    const json& g = Section(root, "guide");
    Read(g, "scaleSquareCell", guide.scaleSquareCell);
    Read(g, "timeAutoCompleteGuide", guide.timeAutoCompleteGuide);
    Read(g, "color", guide.color);
    Read(g, "order", guide.order);
    const json& h = Section(root, "hint");
    Read(h, "scaleSquare", hint.scaleSquare);
    Read(h, "scaleHexa", hint.scaleHexa);
    Read(h, "color", hint.color);
    Read(h, "order", hint.order);
    const json& cam = Section(root, "camera");
    Read(cam, "paddingHorizontal", camera.paddingHorizontal);
    Read(cam, "paddingHorizontalIpad", camera.paddingHorizontalIpad);
    Read(cam, "paddingVertical", camera.paddingVertical);
    Read(root, "backgroundOrder", backgroundOrder);
    for (const auto& [name, key] : Section(root, "keys").items()) {
        if (key.is_string()) keys.emplace_back(name, key.get<std::string>());
    }
    return true;
}

bool BoardViewConfig::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Packs::Log::Error("Cannot Open Board View Settings: {0}", path);
        return false;
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which Parse then rejects.
    text << in.rdbuf();
    return Parse(text.str());
}

}  // namespace GameComponents
