#pragma once
// MoveNewVersionData: the configuration server's reply, {"data": {...}, "message": "", "status": ""}.
// A reply without "data" (or with null) names no new app.

#include <optional>
#include <string>
#include <string_view>

#include "app/move_new_version.h"

namespace Packs {

struct MoveNewVersionData {
    std::optional<MoveNewVersion> data;
    std::string message;
    std::string status;

    std::string ToJson() const;
    // Nothing for text that is not a JSON object or has a value of the wrong kind.
    static std::optional<MoveNewVersionData> Parse(std::string_view text);
};

}  // namespace Packs
