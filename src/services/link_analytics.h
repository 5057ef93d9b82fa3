#pragma once
// LinkAnalytics: the analytics events of the rating, sharing and more-games buttons: "open_rate_link"
// when the rating link opened, "share" when a share went through, "open_more_game" when the
// more-games link opened. Holds the subscriptions for as long as it lives.

#include "core/event.h"
#include "services/analytic_controller.h"
#include "services/open_link_helper.h"
#include "services/rate_config.h"
#include "services/share_config.h"

namespace Packs {

class LinkAnalytics {
  public:
    LinkAnalytics(AnalyticController& analytics, RateConfig* rate, ShareConfig* share,
                  OpenLinkHelper* moreGames) {
        if (rate) rate_ = rate->onOpenRateLink.Scoped([&analytics] { analytics.LogOpenRateLink(); });
        if (share) share_ = share->onShared.Scoped([&analytics] { analytics.LogShare(); });
        if (moreGames) more_ = moreGames->onOpenLink.Scoped([&analytics] { analytics.LogOpenMoreGame(); });
    }

  private:
    Subscription rate_, share_, more_;
};

}  // namespace Packs
