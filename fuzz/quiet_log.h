#pragma once
// Fuzz targets read malformed input by the million: the lines the readers log about it are dropped
// (still formatted), not printed.

#include <string>

#include "core/log.h"

namespace FuzzSupport {
inline const bool kQuietLog = (Packs::Log::SetSink([](Packs::LogLevel, const std::string&) {}), true);
}
