/*
 * Draws a leaderboard row and animates the points added to it. Setup resets the row for a new
 * entry, after which AddScoreToUI raises the shown score at once and starts a pulse and a floating
 * text. Update then moves both on by the frame time. The floating texts are slots that are made on
 * demand and used again after they finish, and the pulse is a single timer shared by successive
 * awards.
 */
#include "leaderboard/item_user_rank.h"

#include <algorithm>

#include "engine/easing.h"
#include "engine/node.h"
#include "engine/rect_transform.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

// The row itself comes from TopRankView::BuildParts; the badge and the holder of the floating
// texts are added under its background node, which also carries the component. The badge stays
// hidden until ShowViewNewRank.
ItemUserRank& ItemUserRank::Build(Packs::Node& parent, const std::string& name, float y, float width,
                                  float height, const UserRankUiStore& store, std::string txtYouLng,
                                  const std::string& newRankText) {
    const TopRankView::Parts row = TopRankView::BuildParts(parent, name, {0, y}, width, height, store);
    Packs::Node& node = row.background.GetNode();
    auto& badge = Packs::UiBuilder::Label(node, "NewRank", {1, 1}, {-10, 28}, {240, 56}, newRankText, 34,
                                          Packs::Color::FromHex(0xFFD23F), Packs::TextAlign::MiddleRight);
    badge.GetNode().SetActive(false);
    Packs::Node& adds = Packs::UiBuilder::Rect(node, "ScoreAdd", {1, 0.5f}, {-40, 0}, {200, height});
    return node.AddComponent<ItemUserRank>(store, Parts{row, badge, adds}, std::move(txtYouLng));
}

void ItemUserRank::Setup(const ScoreData& row, bool mine) {
    GetNode().SetLocalScale(1.0f);
    userRank = row;
    // This must be set before UpdateName, which reads it for the "(You)" style prefix and the name
    // colour.
    isMyInfo = mine;
    SetRank(row.rank);
    UpdateName(row.name);
    const std::string flag = userRankUiStore_.CountryFlag(row.country);
    parts_.row.imgFlag.SetShape(flag.empty() ? Packs::Shape::Rect() : Packs::Shape::Picture(flag));
    parts_.row.imgFlag.SetColor(flag.empty() ? Packs::Color::FromHex(0x59607A) : Packs::Color::White());
    parts_.row.background.SetColor(mine ? Packs::Color::FromHex(0x2F4A3A) : Packs::Color::FromHex(0x232A3D));
    currentScore = row.score;
    parts_.row.txtScore.SetText(TopRankView::FormatN0(currentScore));
    GetNode().SetActive(true);
    ActiveInfoView(true);
    ResetFloating();
    HideViewNewRank();
}

void ItemUserRank::UpdateName(const std::string& name) {
    // The test for empty text lets a first call with an empty name through, since UserName starts
    // out empty too.
    if (name == UserName && !NameText().empty()) return;
    UserName = name;
    parts_.row.txtMyName.SetText(isMyInfo ? "(" + txtYouLng + ") " + name : name);
    parts_.row.txtMyName.SetColor(userRankUiStore_.ColorMyNameText(isMyInfo));
}

// The rank is remembered so that ActiveInfoView can draw it again after the row's details were
// hidden.
void ItemUserRank::SetRank(int rank) {
    rankShown_ = rank;
    parts_.row.viewRankNo.SetNoRank(rank);
}

// Only the shown values change; userRank keeps what Setup received.
void ItemUserRank::SetRankAndScore(int newRank, int newScore) {
    SetRank(newRank);
    currentScore = newScore;
    parts_.row.txtScore.SetText(TopRankView::FormatN0(currentScore));
}

void ItemUserRank::AddScoreToUI(int scoreAdd, bool isEndItemScoreAdd, bool hasAnim) {
    currentScore += scoreAdd;
    parts_.row.txtScore.SetText(TopRankView::FormatN0(currentScore));
    // Zero starts the pulse, and also restarts one that is still running.
    if (hasAnim) pulse_ = 0;
    // Finished slots are used again, so the list grows only when every existing text is still in
    // flight.
    Floating* slot = nullptr;
    for (Floating& f : floating_)
        if (!f.active) slot = &f;
    if (!slot) {
        auto& text =
            Packs::UiBuilder::Label(parts_.viewScoreAdd, "Add" + std::to_string(floating_.size()),
                                    {0.5f, 0.5f}, {0, 0}, {200, 70}, "", 44, Packs::Color::FromHex(0x61FF00));
        floating_.push_back({&text, 0, false});
        // The pointer is taken after push_back, because growing the vector may move its entries.
        slot = &floating_.back();
    }
    slot->text->SetText("+" + std::to_string(scoreAdd));
    // The text starts invisible and at scale zero; Update brings it in from there.
    slot->text->SetAlpha(0);
    slot->text->GetNode().SetLocalScale(0.0f);
    slot->text->GetNode().SetActive(true);
    slot->elapsed = 0;
    slot->active = true;
    // The last award's text clears the others.
    if (isEndItemScoreAdd) {
        for (Floating& f : floating_) {
            if (&f == slot) continue;
            f.active = false;
            f.text->GetNode().SetActive(false);
        }
    }
}

// The score pulse has three phases of kPulseSeconds: it grows to 1.2, holds, and shrinks back. At
// pulse_ = 0.625 the last phase is half done, so the scale is 1.2 - 0.2 * 0.5 = 1.1.
void ItemUserRank::Update(float deltaTime) {
    if (pulse_ >= 0) {
        pulse_ += deltaTime;
        float scale = 1;
        if (pulse_ < kPulseSeconds) {
            scale = 1 + 0.2f * Packs::Easing::Evaluate(Packs::Ease::InOutQuad, pulse_ / kPulseSeconds);
        } else if (pulse_ < 2 * kPulseSeconds) {
            scale = 1.2f;
        } else if (pulse_ < 3 * kPulseSeconds) {
            scale = 1.2f - 0.2f * Packs::Easing::Evaluate(Packs::Ease::InOutQuad,
                                                          (pulse_ - 2 * kPulseSeconds) / kPulseSeconds);
        } else {
            // `scale` is still 1 here, so the line after the branches puts the text back to its
            // normal size before the pulse goes idle.
            pulse_ = -1;
        }
        parts_.row.txtScore.GetNode().SetLocalScale(scale);
    }
    for (Floating& f : floating_) {
        if (!f.active) continue;
        f.elapsed += deltaTime;
        const float t = f.elapsed;
        f.text->GetNode().SetLocalScale(
            Packs::Easing::Evaluate(Packs::Ease::OutElastic, std::min(1.0f, t / 0.25f)));
        // Fades in over 0.25 s and out over the next 0.75 s: t = 0.625 gives 1 - 0.375 / 0.75 =
        // 0.5. From t = 1 on, the clamp holds it at 0 until the slot is released.
        const float alpha = t < 0.25f ? t / 0.25f : std::max(0.0f, 1 - (t - 0.25f) / 0.75f);
        f.text->SetAlpha(alpha);
        // The rise of 100 units begins once the text has popped in and lasts one second, which is
        // why the slot ends at 1.25 s.
        const float rise =
            t < 0.25f ? 0 : 100 * Packs::Easing::Evaluate(Packs::Ease::OutExpo, std::min(1.0f, (t - 0.25f)));
        f.text->GetNode().GetComponent<Packs::RectTransform>()->SetAnchoredPosition({0, rise});
        if (t >= 1.25f) {
            f.active = false;
            f.text->GetNode().SetActive(false);
        }
    }
}

std::size_t ItemUserRank::FloatingTexts() const {
    return static_cast<std::size_t>(
        std::count_if(floating_.begin(), floating_.end(), [](const Floating& f) { return f.active; }));
}

void ItemUserRank::ResetFloating() {
    for (Floating& f : floating_) {
        f.active = false;
        f.text->GetNode().SetActive(false);
    }
}

// The background is left alone, so a row with hidden details still shows as an empty bar.
void ItemUserRank::ActiveInfoView(bool active) {
    parts_.row.txtMyName.GetNode().SetActive(active);
    parts_.row.txtScore.GetNode().SetActive(active);
    parts_.row.imgFlag.GetNode().SetActive(active);
    if (active) {
        // SetNoRank redraws from the stored rank, instead of both the number and the picture being
        // switched on here.
        parts_.row.viewRankNo.SetNoRank(rankShown_);
    } else {
        parts_.row.viewRankNo.txtNo.GetNode().SetActive(false);
        parts_.row.viewRankNo.imgNo123.GetNode().SetActive(false);
    }
}

void ItemUserRank::ShowViewNewRank() {
    parts_.viewNewRank.GetNode().SetActive(true);
}
void ItemUserRank::HideViewNewRank() {
    parts_.viewNewRank.GetNode().SetActive(false);
}

}  // namespace GameComponents
