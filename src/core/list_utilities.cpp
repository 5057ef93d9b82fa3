/*
 * Holds the shared shuffle generator, seeded from random_device on first use.
 */
#include "core/list_utilities.h"

namespace Packs {

std::mt19937& ListUtilities::Random() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace Packs
