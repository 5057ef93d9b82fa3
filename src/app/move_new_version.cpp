/*
 * Converts the new-app answer to and from JSON, with text handled by a thin layer over the node
 * functions so the enclosing reply can reuse those. Reading is tolerant of missing keys but strict
 * about types, and reports failure by an empty optional.
 */
#include "app/move_new_version.h"

#include <nlohmann/json.hpp>

namespace Packs {

namespace {
using Json = nlohmann::ordered_json;

// Returns false only for a value of the wrong type; a missing or null key leaves the default in
// out. So {"message": null} reads as empty text, while {"message": 5} fails.
template <typename T>
bool Read(const Json& node, const char* key, T& out) {
    auto it = node.find(key);
    if (it == node.end() || it->is_null()) return true;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) return false;
    } else {
        if (!it->is_string()) return false;
    }
    out = it->template get<T>();
    return true;
}
}  // namespace

Json MoveNewVersion::ToJsonNode() const {
    // The ordered JSON type keeps insertion order, so these assignments fix the key order of the
    // output.
    Json node = Json::object();
    node["is_force_update"] = is_force_update;
    node["message"] = message;
    node["image_url"] = image_url;
    node["android_url"] = android_url;
    node["ios_url"] = ios_url;
    node["is_cancelable"] = is_cancelable;
    return node;
}

std::string MoveNewVersion::ToJson() const {
    // Text from the server may hold broken UTF-8: replace it rather than fail.
    return ToJsonNode().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<MoveNewVersion> MoveNewVersion::FromJsonNode(const Json& node) {
    if (!node.is_object()) return std::nullopt;
    MoveNewVersion v;
    if (!Read(node, "is_force_update", v.is_force_update) || !Read(node, "message", v.message) ||
        !Read(node, "image_url", v.image_url) || !Read(node, "android_url", v.android_url) ||
        !Read(node, "ios_url", v.ios_url) || !Read(node, "is_cancelable", v.is_cancelable))
        return std::nullopt;
    return v;
}

std::optional<MoveNewVersion> MoveNewVersion::Parse(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, tested next, instead of
    // a throw.
    Json node = Json::parse(text, nullptr, false);
    if (node.is_discarded()) return std::nullopt;
    return FromJsonNode(node);
}

}  // namespace Packs
