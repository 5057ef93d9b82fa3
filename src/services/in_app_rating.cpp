/*
 * Runs the review as two chained requests, where an error in either one ends the chain and may
 * fall back to the store page.
 */
#include "services/in_app_rating.h"

namespace Packs {

void InAppRating::RequestRateAndReview(bool isDirectOpenIfFalse) {
    // Both callbacks test this token before using this, since a reply may arrive after the object
    // is destroyed.
    std::weak_ptr<int> weak = life_;
    review_.RequestReviewFlow([this, weak, isDirectOpenIfFalse](int requestError) {
        if (weak.expired()) return;
        if (requestError != 0) {
            if (isDirectOpenIfFalse) DirectlyOpen();
            return;
        }
        review_.LaunchReviewFlow([this, weak, isDirectOpenIfFalse](int launchError) {
            if (weak.expired()) return;
            if (launchError != 0) {
                if (isDirectOpenIfFalse) DirectlyOpen();
                return;
            }
            rateInAppSuccessEvent.Raise();
        });
    });
}

}  // namespace Packs
