#pragma once
// PackDataObject: the list of pack groups of the free-play selection screens.

#include <vector>

#include "level_data/pack_group.h"

namespace GameComponents {

class PackDataObject {
  public:
    std::vector<PackGroup> groups;

    const std::vector<PackGroup>& GetPackGroups() const { return groups; }
    std::vector<PackGroup>& GetPackGroups() { return groups; }
};

}  // namespace GameComponents
