#pragma once
// StoreLink: the app's store page: the store's apps-details address (a setting) with the query
// "id=" set to the app's package identifier.

#include <string>

#include "services/link_policy.h"

namespace Packs {

struct StoreLink {
    std::string storeAddress;
    std::string packageId;

    std::string Link() const {
        const char joiner = storeAddress.find('?') == std::string::npos ? '?' : '&';
        return storeAddress + joiner + "id=" + LinkPolicy::EncodeQueryValue(packageId);
    }
};

}  // namespace Packs
