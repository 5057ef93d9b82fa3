#pragma once
// LinkOpener: hands a link to the system after the link policy; a refused or failed link is
// logged and reported as false.

#include <string>

#include "engine/i_device.h"

namespace Packs {

class LinkOpener {
  public:
    explicit LinkOpener(IDevice& device) : device_(device) {}
    bool Open(const std::string& link);

  private:
    IDevice& device_;
};

}  // namespace Packs
