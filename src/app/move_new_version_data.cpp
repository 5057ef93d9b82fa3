/*
 * Wraps the new-app answer in the server's reply envelope, leaving the inner object to
 * MoveNewVersion and checking the two text fields itself.
 */
#include "app/move_new_version_data.h"

#include <nlohmann/json.hpp>

namespace Packs {

namespace {
using Json = nlohmann::ordered_json;

bool ReadText(const Json& node, const char* key, std::string& out) {
    auto it = node.find(key);
    if (it == node.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}
}  // namespace

std::string MoveNewVersionData::ToJson() const {
    Json node = Json::object();
    // Writes an explicit null when there is no answer, which Parse reads back as no answer.
    node["data"] = data ? data->ToJsonNode() : Json(nullptr);
    node["message"] = message;
    node["status"] = status;
    return node.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<MoveNewVersionData> MoveNewVersionData::Parse(std::string_view text) {
    Json node = Json::parse(text, nullptr, false);
    if (node.is_discarded() || !node.is_object()) return std::nullopt;
    MoveNewVersionData reply;
    if (auto it = node.find("data"); it != node.end() && !it->is_null()) {
        reply.data = MoveNewVersion::FromJsonNode(*it);
        // An unreadable "data" rejects the whole reply instead of passing for a missing one: the
        // caller stores a missing answer as "none", but ignores a reply that fails to parse.
        if (!reply.data) return std::nullopt;
    }
    if (!ReadText(node, "message", reply.message) || !ReadText(node, "status", reply.status))
        return std::nullopt;
    return reply;
}

}  // namespace Packs
