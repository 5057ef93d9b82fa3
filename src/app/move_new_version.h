#pragma once
// MoveNewVersion: the configuration server's answer about a new app that replaces this one. Its
// JSON has the keys is_force_update, message, image_url, android_url, ios_url, is_cancelable, in
// that order; a key left out reads as false or the empty text.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Packs {

struct MoveNewVersion {
    bool is_force_update = false;
    std::string message;    // carried, not shown
    std::string image_url;  // carried, not shown
    std::string android_url;
    std::string ios_url;
    bool is_cancelable = false;

    bool isForceUpdate() const { return is_force_update; }
    bool isCancelAble() const { return is_cancelable; }
    const std::string& ImageUrl() const { return image_url; }
    const std::string& Message() const { return message; }

    std::string ToJson() const;
    nlohmann::ordered_json ToJsonNode() const;
    // Nothing for text that is not a JSON object or has a value of the wrong kind.
    static std::optional<MoveNewVersion> Parse(std::string_view text);
    static std::optional<MoveNewVersion> FromJsonNode(const nlohmann::ordered_json& node);

    bool operator==(const MoveNewVersion&) const = default;
};

}  // namespace Packs
