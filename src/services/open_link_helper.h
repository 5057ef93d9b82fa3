#pragma once
// OpenLinkHelper: a configured link for a button ("more games", a page of ours). onOpenLink is
// raised once the link was handed to the system; links other than http, https and mailto are
// refused.

#include <string>

#include "core/event.h"
#include "services/link_opener.h"

namespace Packs {

class OpenLinkHelper {
  public:
    explicit OpenLinkHelper(LinkOpener& opener, std::string link = "")
        : link(std::move(link)), opener_(opener) {}

    std::string link;
    Event<> onOpenLink;

    void OpenLink() {
        if (opener_.Open(link)) onOpenLink.Raise();
    }

  private:
    LinkOpener& opener_;
};

}  // namespace Packs
