/*
 * Applies the link policy before the device sees a link, so a refused link never reaches OpenUrl;
 * both failures are logged with the link.
 */
#include "services/link_opener.h"

#include "core/log.h"
#include "services/link_policy.h"

namespace Packs {

bool LinkOpener::Open(const std::string& link) {
    if (!LinkPolicy::IsAllowedLink(link)) {
        Log::Warning("Cannot Open Link, only http, https and mailto links are opened: {0}", link);
        return false;
    }
    if (!device_.OpenUrl(link)) {
        Log::Warning("Cannot Open Link: {0}", link);
        return false;
    }
    return true;
}

}  // namespace Packs
