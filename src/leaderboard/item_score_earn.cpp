/*
 * Runs an award line through a small timer: Setup fills the texts and hides them, Show starts the
 * delay, and Update fades them in and reports the points once. A negative delay_ means idle.
 */
#include "leaderboard/item_score_earn.h"

#include <algorithm>
#include <cstdlib>

#include "core/log.h"
#include "engine/node.h"

namespace GameComponents {

std::string ItemScoreEarn::LineText(const std::string& title, int points) {
    return Packs::Format("{0}  <color #61FF00><b>+{1}</b></color>", title, points);
}

void ItemScoreEarn::Setup(const std::string& title, const std::string& score) {
    GetNode().SetLocalScale(1.0f);
    std::string digits = score;
    digits.erase(std::remove(digits.begin(), digits.end(), '+'), digits.end());
    // "+25" loses its plus sign and gives 25; text that does not start with a number gives 0.
    scoreEarn = std::atoi(digits.c_str());
    richText_ = LineText(title, scoreEarn);
    txtTitle.SetText(title + "  ");
    txtPoints.SetText("+" + std::to_string(scoreEarn));
    txtTitle.SetAlpha(0);
    txtPoints.SetAlpha(0);
    shown_ = false;
    delay_ = -1;
}

void ItemScoreEarn::Show(float timeDelay, std::function<void(int)> done) {
    GetNode().SetActive(true);
    delay_ = timeDelay;
    elapsed_ = 0;
    done_ = std::move(done);
}

void ItemScoreEarn::Update(float deltaTime) {
    if (delay_ < 0) return;
    elapsed_ += deltaTime;
    if (elapsed_ < delay_) return;
    shown_ = true;
    // With a delay of 1 s, 1.25 s elapsed gives an alpha of 0.5.
    const float t = std::min(1.0f, (elapsed_ - delay_) / kFadeSeconds);
    txtTitle.SetAlpha(t);
    txtPoints.SetAlpha(t);
    if (t < 1) return;
    delay_ = -1;
    // Moved out and cleared before the call, so that the callback may start this line again with
    // Show.
    auto done = std::move(done_);
    done_ = nullptr;
    if (done) done(scoreEarn);
}

}  // namespace GameComponents
