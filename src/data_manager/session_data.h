#pragma once
// SessionData: one run of the app, kept by the notification schedule: when it started (local time)
// and how long it lasted, in seconds.

#include "core/date_time.h"

namespace Packs {

struct SessionData {
    DateTime time;
    double length = 0.0;

    bool operator==(const SessionData&) const = default;
};

}  // namespace Packs
