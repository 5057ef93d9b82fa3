/*
 * Formats the date's six fields as zero-padded text.
 */
#include "data_manager/serialized_date.h"

#include <cstdio>

namespace Packs {

std::string SerializedDate::ToString() const {
    // Six ints of up to 11 characters need 88 bytes in all, terminator included.
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "SerializedDate(%04d-%02d-%02d %02d:%02d:%02d)", year, month, day,
                  hour, mins, seconds);
    return buffer;
}

}  // namespace Packs
