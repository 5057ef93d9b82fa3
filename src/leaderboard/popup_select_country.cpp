/*
 * Builds the picker's widgets in Awake and refills its list each time the screen is enabled, from
 * the country store and the saved country. The selection lives in countryCodeTmp_, a working copy
 * that line clicks change and that only TriggerClickOK writes back. Lines come from pool_, which
 * grows but never shrinks: the first shown_ entries are in use and the rest stay hidden. After a
 * refill, Update glides the list from its last scroll position to its end position.
 */
#include "leaderboard/popup_select_country.h"

#include <algorithm>

#include "core/text_keys.h"
#include "engine/node.h"
#include "engine/rect_mask.h"
#include "engine/rect_transform.h"

namespace GameComponents {
namespace {
// Both times are in seconds: the glide waits 0.1, then runs for 0.25, so it ends about 0.35 after
// the list was filled.
constexpr float kScrollDelay = 0.1f;
constexpr float kScrollDuration = 0.25f;
constexpr float kListWidth = 900;
}  // namespace

void PopupSelectCountry::Awake() {
    Packs::Node& root = GetNode();
    const Packs::UiStyle& style = deps_.style;
    Packs::Node& dim = Packs::UiBuilder::Fill(root, "Dim");
    Packs::UiBuilder::Panel(dim, Packs::Color{0, 0, 0, 0.6f}, 0);
    Packs::Node& panel = Packs::UiBuilder::Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, {1000, 1700});
    Packs::UiBuilder::Panel(panel, style.panel.WithAlpha(1.0f), 48);
    bgPopup = &panel;
    const Packs::Vector2 top{0.5f, 1.0f};
    Packs::UiBuilder::Label(panel, "Title", top, {0, -70}, {900, 110},
                            deps_.texts.Text(Packs::TextKeys::SelectCountryTitle), 66, style.text);
    // The viewport height 1180 is also the least height of the content, here and in OnEnable; the
    // three numbers have to change together.
    Packs::Node& viewport = Packs::UiBuilder::Rect(panel, "List", top, {0, -200}, {kListWidth, 1180});
    viewport.AddComponent<Packs::Image>(Packs::Shape::Rect(), Packs::Color::FromHex(0x10131C));
    viewport.AddComponent<Packs::RectMask>();
    Packs::Node& content = viewport.CreateChild("Content");
    auto& contentRect = content.AddComponent<Packs::RectTransform>();
    // Anchors and pivot sit at the top left, so a taller content grows downwards and the line at
    // index i stays at y = -i * kLineHeight.
    contentRect.SetAnchors({0, 1}, {0, 1});
    contentRect.SetPivot({0, 1});
    contentRect.SetSize({kListWidth, 1180});
    content_ = &content;
    scrollRect_ = &viewport.AddComponent<Packs::ScrollRect>();
    scrollRect_->SetContent(&contentRect);
    scrollRect_->SetViewport(viewport.GetComponent<Packs::RectTransform>());
    scrollRect_->SetHorizontal(false);
    scrollRect_->SetVertical(true);
    Packs::UiBuilder::MakeButton(panel, "Ok", top, {-230, -1520}, {420, 120},
                                 deps_.texts.Text(Packs::TextKeys::ButtonOk), style,
                                 [this]() { TriggerClickOK(); });
    Packs::UiBuilder::MakeButton(panel, "Close", top, {230, -1520}, {420, 120},
                                 deps_.texts.Text(Packs::TextKeys::ButtonClose), style,
                                 [this]() { Close(); });
}

void PopupSelectCountry::OnEnable() {
    Popup::OnEnable();
    countryCodeTmp_ = deps_.countryCode.Value();
    // Every pooled line is cleared before the early return below, so no line of an earlier opening
    // stays visible or clickable when there is no answer.
    for (CountryItem* line : pool_) {
        line->ActionClick = nullptr;
        line->GetNode().SetActive(false);
    }
    shown_ = 0;
    if (!deps_.cloudScoreManager.CurrentTopScoreData()) return;
    std::vector<CountryData> list = deps_.countryConfigStore.Countries();
    const std::string chosen = CountryFlagStore::NormalCode(countryCodeTmp_);
    auto it = std::find_if(list.begin(), list.end(), [&](const CountryData& c) {
        return CountryFlagStore::NormalCode(c.code) == chosen;
    });
    // Moves the chosen country to the front and shifts those before it down by one, keeping their
    // order: A B C D with C chosen becomes C A B D. An unknown code leaves the list as it is.
    if (it != list.end()) std::rotate(list.begin(), it, it + 1);
    for (const CountryData& country : list) {
        if (shown_ == pool_.size()) {
            // A new line gets its place from its index in the pool, so a reused line needs no
            // repositioning: index 2 sits at -220. The height is 102, which leaves a gap of 8 to
            // the next line.
            pool_.push_back(&CountryItem::Build(*content_, "Country" + std::to_string(shown_),
                                                -static_cast<float>(shown_) * kLineHeight, kListWidth,
                                                kLineHeight - 8));
        }
        CountryItem* line = pool_[shown_++];
        line->ActionClick = [this](const CountryData& c) { OnSelect(c); };
        line->Setup(country, CountryFlagStore::NormalCode(country.code) == chosen);
    }
    // Ten lines need 1100 and get the minimum of 1180; eleven need 1210 and make the content
    // taller than the viewport.
    content_->GetComponent<Packs::RectTransform>()->SetSize(
        {kListWidth, std::max(1180.0f, static_cast<float>(shown_) * kLineHeight)});
    scrollElapsed_ = 0;
    scrollStart_ = scrollRect_->NormalizedPosition().y;
}

void PopupSelectCountry::OnDisable() {
    StopAllTasks();
    // A negative value means no glide is running, so a glide cut short by closing does not go on
    // at the next opening.
    scrollElapsed_ = -1;
    Popup::OnDisable();
}

void PopupSelectCountry::Update(float deltaTime) {
    if (scrollElapsed_ < 0) return;
    scrollElapsed_ += deltaTime;
    if (scrollElapsed_ < kScrollDelay) return;
    const float t = std::min(1.0f, (scrollElapsed_ - kScrollDelay) / kScrollDuration);
    // Quadratic ease in and out: t = 0.25 gives 0.125, 0.5 gives 0.5 and 0.75 gives 0.875. Both
    // halves meet at 0.5, so the motion has no jump.
    const float eased = t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2;
    scrollRect_->SetNormalizedPosition({0, scrollStart_ + (1.0f - scrollStart_) * eased});
    if (t >= 1) scrollElapsed_ = -1;
}

// Moves the mark from the old line to the new one. countryCodeTmp_ is changed last because the
// loop still needs the old code to find the line to unmark.
void PopupSelectCountry::OnSelect(const CountryData& country) {
    if (country.code == countryCodeTmp_) return;
    for (std::size_t i = 0; i < shown_; ++i) {
        CountryItem* line = pool_[i];
        if (line->Country().code == countryCodeTmp_) line->UpdateSelected(false);
        if (line->Country().code == country.code) line->UpdateSelected(true);
    }
    countryCodeTmp_ = country.code;
}

void PopupSelectCountry::TriggerClickOK() {
    deps_.countryCode.SetValue(countryCodeTmp_);
    Close();
}

std::vector<const CountryItem*> PopupSelectCountry::ShownLines() const {
    return {pool_.begin(), pool_.begin() + static_cast<std::ptrdiff_t>(shown_)};
}

// Looks through the lines in use only, so a hidden line that still holds a country from an earlier
// opening cannot match.
bool PopupSelectCountry::ClickCountry(const std::string& code) {
    for (std::size_t i = 0; i < shown_; ++i) {
        if (pool_[i]->Country().code == code) {
            pool_[i]->TriggerClick();
            return true;
        }
    }
    return false;
}

}  // namespace GameComponents
