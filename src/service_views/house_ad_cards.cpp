/*
 * Builds a hidden banner strip and a hidden full-screen card in Awake, then shows each from its
 * own source. The card is pushed: the provider's onCardOpened leads to OpenCard, Update runs the
 * wait down, and PressClose hands the ad back to the provider. The banner is polled: UpdateBanner
 * reads its state on every Update, card or no card. ad_, left_ and rewardDue_ together describe
 * the open card, and Update relies on the nodes made in Awake.
 */
#include "service_views/house_ad_cards.h"

#include <cmath>

#include "app/text_pattern.h"
#include "core/text_keys.h"
#include "engine/rect_transform.h"

namespace GameComponents {

namespace {
bool Rewarded(Packs::AdFormat f) {
    return f == Packs::AdFormat::Rewarded || f == Packs::AdFormat::RewardedInterstitial;
}
}  // namespace

void HouseAdCards::Awake() {
    Packs::Node& root = GetNode();
    const Packs::UiStyle& style = deps_.style;
    const auto& texts = deps_.texts;

    banner_ = &Packs::UiBuilder::Rect(root, "HouseBanner", {0.5f, 0.0f}, {0, 0}, {1080, 100});
    auto& bannerRect = *banner_->GetComponent<Packs::RectTransform>();
    // Anchored to both side edges, so a width delta of 0 means the parent's full width.
    // UpdateBanner replaces the anchors and the height before the strip is shown.
    bannerRect.SetAnchors({0, 0}, {1, 0});
    bannerRect.SetSizeDelta({0, 100});
    Packs::UiBuilder::Panel(*banner_, Packs::Color::FromHex(0x3FA9F5), 0);
    Packs::Node& bannerLabel = Packs::UiBuilder::Fill(*banner_, "Label");
    bannerText_ = &bannerLabel.AddComponent<Packs::Text>(texts.Text(Packs::TextKeys::HouseAdBanner), 40,
                                                         Packs::Color::FromHex(0x10131C));
    banner_->SetActive(false);

    card_ = &Packs::UiBuilder::Fill(root, "HouseCard");
    Packs::UiBuilder::Panel(*card_, Packs::Color::FromHex(0x0B0E16, 0.97f), 0);
    Packs::Node& panel = Packs::UiBuilder::Rect(*card_, "Panel", {0.5f, 0.5f}, {0, 0}, {860, 1300});
    Packs::UiBuilder::Panel(panel, style.panel.WithAlpha(1.0f), 48);
    // A board of four coloured dots joined in pairs: the game's own picture.
    const Packs::Color colours[4] = {Packs::Color::FromHex(0xE8483B), Packs::Color::FromHex(0x3FA9F5),
                                     Packs::Color::FromHex(0xF5C13F), Packs::Color::FromHex(0x4CC35A)};
    Packs::Node& art = Packs::UiBuilder::Rect(panel, "Art", {0.5f, 1.0f}, {0, -260}, {420, 300});
    for (int row = 0; row < 4; ++row) {
        // Each row takes a quarter of the art's 300 units: the offsets are -37.5, -112.5, -187.5
        // and -262.5.
        Packs::Node& line =
            Packs::UiBuilder::Rect(art, "Line", {0.5f, 1.0f}, {0, -37.5f - 75.0f * row}, {340, 26});
        Packs::UiBuilder::Panel(line, colours[row].WithAlpha(0.85f), 13);
        for (int end = 0; end < 2; ++end) {
            Packs::Node& dot =
                Packs::UiBuilder::Rect(line, "Dot", {end == 0 ? 0.0f : 1.0f, 0.5f}, {0, 0}, {62, 62});
            // A centred pivot puts the middle of the dot exactly on the end of the line.
            dot.GetComponent<Packs::RectTransform>()->SetPivot({0.5f, 0.5f});
            Packs::UiBuilder::Panel(dot, colours[row], 31);
        }
    }
    title_ = &Packs::UiBuilder::Label(panel, "Title", {0.5f, 1.0f}, {0, -80}, {800, 120},
                                      texts.Text(Packs::TextKeys::AppTitle), 84, style.accent);
    message_ =
        &Packs::UiBuilder::Label(panel, "Message", {0.5f, 0.5f}, {0, -120}, {780, 260}, "", 46, style.text);
    message_->SetWrap(true);
    countdown_ =
        &Packs::UiBuilder::Label(panel, "Countdown", {0.5f, 0.0f}, {0, 330}, {780, 90}, "", 44, style.text);
    close_ = &Packs::UiBuilder::MakeButton(panel, "Close", {0.5f, 0.0f}, {0, 100}, {520, 130},
                                           texts.Text(Packs::TextKeys::HouseAdClose), style,
                                           [this]() { PressClose(); });
    card_->SetActive(false);

    // Subscribed last, because OpenCard uses the message, countdown and close button built above
    // without checking them.
    opened_ = deps_.provider.onCardOpened.Scoped(
        [this](std::shared_ptr<Packs::ScriptedFullScreenAd> ad) { OpenCard(std::move(ad)); });
}

// Takes shared ownership of the ad and resets the wait, so nothing of an earlier card's countdown
// carries over. Before Awake, or with a null ad, it does nothing.
void HouseAdCards::OpenCard(std::shared_ptr<Packs::ScriptedFullScreenAd> ad) {
    if (!card_ || !ad) return;
    ad_ = std::move(ad);
    const auto format = ad_->Format();
    const auto& texts = deps_.texts;
    rewardDue_ = Rewarded(format);
    left_ = static_cast<float>(rewardDue_ ? deps_.provider.GetOptions().rewardSeconds
                                          : deps_.provider.GetOptions().closeAfterSeconds);
    message_->SetText(texts.Text(format == Packs::AdFormat::AppOpen ? Packs::TextKeys::HouseAdWelcomeBack
                                 : rewardDue_                       ? Packs::TextKeys::HouseAdRewardMessage
                                                                    : Packs::TextKeys::HouseAdPromo));
    // With a wait of 0 the close button is there from the start, since Update reveals it only when
    // a running wait ends.
    close_->GetNode().SetActive(left_ <= 0);
    card_->SetActive(true);
    card_->SetAsLastSibling();
    UpdateCountdown();
}

// Writes the line for the current left_ and rewardDue_. A rewarded card reaches the first branch
// only after its reward is granted, and then says so; interstitial and app-open cards go blank
// there.
void HouseAdCards::UpdateCountdown() {
    if (!countdown_) return;
    if (!rewardDue_ && left_ <= 0) {
        countdown_->SetText(ad_ && ad_->Format() != Packs::AdFormat::Interstitial &&
                                    ad_->Format() != Packs::AdFormat::AppOpen
                                ? deps_.texts.Text(Packs::TextKeys::HouseAdRewardEarned)
                                : "");
        return;
    }
    // Rounded up, so the last part of a second still reads 1: 4.2 left shows 5, and 0.2 left shows
    // 1.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, left_)));
    countdown_->SetText(Packs::TextPattern::Fill(
        deps_.texts.Text(rewardDue_ ? Packs::TextKeys::HouseAdRewardIn : Packs::TextKeys::HouseAdCloseIn),
        {std::to_string(seconds)}));
}

void HouseAdCards::Update(float deltaTime) {
    // Runs before the early returns, because the banner must follow its state when no card is
    // open.
    UpdateBanner();
    if (!CardShown()) return;
    if (!ad_->Showing()) {
        // Closed from elsewhere (or destroyed): the card goes with it.
        card_->SetActive(false);
        ad_.reset();
        return;
    }
    if (left_ > 0) {
        left_ -= deltaTime;
        if (left_ <= 0) {
            left_ = 0;
            if (rewardDue_) {
                // Cleared before the grant, so the reward is given once and UpdateCountdown below
                // switches to the earned text.
                rewardDue_ = false;
                deps_.provider.GrantReward(*ad_);
            }
            close_->GetNode().SetActive(true);
        }
        UpdateCountdown();
    }
}

void HouseAdCards::UpdateBanner() {
    Packs::ScriptedBannerAd* banner = deps_.provider.Banner();
    const bool show = banner && banner->Loaded() && !banner->Destroyed() && deps_.adsManager.BannerShowing();
    if (show) {
        auto* canvas = GetNode().GetComponentInParent<Packs::Canvas>();
        // Without a canvas or a positive scale factor, pixels count as canvas units, which also
        // avoids a division by zero.
        const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
        auto* rect = banner_->GetComponent<Packs::RectTransform>();
        const bool top = banner->Position() == Packs::AdPosition::Top;
        rect->SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
        rect->SetPivot({0.5f, top ? 1.0f : 0.0f});
        rect->SetAnchoredPosition({0, 0});
        // The banner reports window pixels and the rectangle needs canvas units: 150 pixels at
        // scale 1.5 give 100 units.
        rect->SetSizeDelta({0, banner->HeightInPixels() / scale});
        // The text shrinks with a low strip and stops growing at 40: 60 units give 27, while 100
        // units would give 45 and are held to 40.
        bannerText_->SetFontSize(std::min(40.0f, banner->HeightInPixels() / scale * 0.45f));
    }
    if (banner_->ActiveSelf() != show) banner_->SetActive(show);
}

bool HouseAdCards::CardShown() const {
    return card_ && card_->ActiveSelf() && ad_;
}
bool HouseAdCards::CloseAvailable() const {
    return CardShown() && close_->GetNode().ActiveSelf();
}
bool HouseAdCards::BannerShown() const {
    return banner_ && banner_->ActiveSelf();
}

void HouseAdCards::PressClose() {
    if (!CloseAvailable()) return;
    // ad_ is emptied before the provider is told, so a card opened during Close keeps its own ad
    // and stays visible. The local pointer keeps the closing ad alive until the call returns.
    auto ad = std::move(ad_);
    card_->SetActive(false);
    deps_.provider.Close(*ad);
}

}  // namespace GameComponents
