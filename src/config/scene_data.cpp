/*
 * Loads a JSON file into a tree and answers typed look-ups on it by dotted path. Load reads the
 * text and passes it to FromText, and both fall back to an empty object on failure, so later
 * look-ups simply miss. The typed getters share one pattern: Find walks to the node, the type is
 * checked, and a miss is logged through Missing before the fallback is returned.
 */
#include "config/scene_data.h"

#include <fstream>
#include <sstream>

#include "core/log.h"

namespace GameComponents {

SceneData SceneData::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Packs::Log::Error("Cannot Read Scene Data: {0}", path);
        return SceneData(path, nlohmann::json::object());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str(), path);
}

SceneData SceneData::FromText(const std::string& text, const std::string& name) {
    // The false argument turns off exceptions: malformed text comes back as a discarded value,
    // tested on the next line. A valid document whose root is an array or a plain value is refused
    // too.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Packs::Log::Error("Cannot Parse Scene Data: {0}", name);
        return SceneData(name, nlohmann::json::object());
    }
    return SceneData(name, std::move(root));
}

// Walks one object level per dotted part. For "camera.paddingHorizontal" the dot is at 6, so
// "camera" is looked up first, then the rest from index 7. An empty path looks up an empty key
// rather than giving the root. The pointer refers into root_ and lasts no longer than this
// object's tree.
const nlohmann::json* SceneData::Find(const std::string& path) const {
    const nlohmann::json* node = &root_;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t dot = path.find('.', start);
        const std::string key =
            path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // Arrays and plain values cannot be stepped into, so a path that continues past one finds
        // nothing.
        if (!node->is_object()) return nullptr;
        auto it = node->find(key);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return node;
}

void SceneData::Missing(const std::string& path) const {
    Packs::Log::Warning("Scene Data Value Missing Or Wrong: {0} in {1}", path, name_);
}

float SceneData::Float(const std::string& path, float fallback) const {
    const nlohmann::json* node = Find(path);
    if (!node || !node->is_number()) {
        Missing(path);
        return fallback;
    }
    return node->get<float>();
}

int SceneData::Int(const std::string& path, int fallback) const {
    const nlohmann::json* node = Find(path);
    // Stricter than Float: 2.0 is not an integer in JSON terms and gives the fallback, while Float
    // accepts 2.
    if (!node || !node->is_number_integer()) {
        Missing(path);
        return fallback;
    }
    return node->get<int>();
}

bool SceneData::Bool(const std::string& path, bool fallback) const {
    const nlohmann::json* node = Find(path);
    if (!node || !node->is_boolean()) {
        Missing(path);
        return fallback;
    }
    return node->get<bool>();
}

std::string SceneData::String(const std::string& path, const std::string& fallback) const {
    const nlohmann::json* node = Find(path);
    if (!node || !node->is_string()) {
        Missing(path);
        return fallback;
    }
    return node->get<std::string>();
}

// Writes `out` only on success. Eight digits fill exactly 32 bits, so `value` cannot overflow. For
// "#FF800040" the shift leaves FF8000 as the colour and the low byte 0x40 gives an alpha of
// 64/255, about 0.25.
bool SceneData::ParseColor(const std::string& text, Packs::Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    unsigned value = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        unsigned digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else {
            return false;
        }
        value = value * 16 + digit;
    }
    if (text.size() == 7) {
        out = Packs::Color::FromHex(value);
    } else {
        out = Packs::Color::FromHex(value >> 8, static_cast<float>(value & 0xFF) / 255.0f);
    }
    return true;
}

Packs::Color SceneData::ColorAt(const std::string& path, Packs::Color fallback) const {
    const nlohmann::json* node = Find(path);
    Packs::Color color;
    if (!node || !node->is_string() || !ParseColor(node->get<std::string>(), color)) {
        Missing(path);
        return fallback;
    }
    return color;
}

}  // namespace GameComponents
