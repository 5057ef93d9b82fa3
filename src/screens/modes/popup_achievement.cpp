/*
 * Builds the achievements list out of plain nodes and keeps it in step with the saved counters and
 * the window's shape. Awake makes the fixed parts, and Rebuild fills the header and the category
 * container from scratch, on each opening and whenever the container's height crosses the column
 * limit. Update watches for that change and also runs the fade of the cover. Awake must have run
 * before Open, Rebuild or Update, which use its nodes unchecked.
 */
#include "screens/modes/popup_achievement.h"

#include <algorithm>

#include "core/log.h"
#include "core/mode_text_keys.h"
#include "core/text_keys.h"

namespace GameComponents {

using Packs::Vector2;

void PopupAchievement::Awake() {
    Packs::Node& root = GetNode();
    const Packs::UiStyle& style = deps_.style;
    Packs::Node& panel = Packs::UiBuilder::Fill(root, "Panel");
    Packs::UiBuilder::Panel(panel, style.panel.WithAlpha(1.0f), 0);
    const Vector2 top{0.5f, 1.0f};
    Packs::UiBuilder::Label(panel, "Title", top, {0, -70}, {1000, 110},
                            deps_.texts.Text(Packs::ModeTextKeys::AchievementsTitle), 76, style.text);
    header_ = &Packs::UiBuilder::Label(panel, "Header", top, {0, -170}, {1000, 70}, "", 46, style.accent);
    containerTF_ = &Packs::UiBuilder::Fill(panel, "Categories");
    Packs::UiBuilder::MakeButton(panel, "Close", {0.5f, 0.0f}, {0, 40}, {400, 110},
                                 deps_.texts.Text(Packs::TextKeys::ButtonBack), style, [this]() { Close(); });
    // The cover is made after the panel so that it draws over the list. It is no raycast target,
    // so touches reach the buttons beneath while it fades.
    Packs::Node& cover = Packs::UiBuilder::Fill(root, "Cover");
    Packs::UiBuilder::Panel(cover, style.panel.WithAlpha(1.0f), 0).SetRaycastTarget(false);
    loadingView_ = &cover;
    cover.SetActive(false);
}

void PopupAchievement::Open() {
    Popup::Open();
    Rebuild();
    // Only the first opening of this object starts the fade: setting coverTime_ to 0 arms it, and
    // Update does the rest.
    if (isFirstOpen_) {
        isFirstOpen_ = false;
        coverTime_ = 0;
        loadingView_->SetActive(true);
        if (auto* image = loadingView_->GetComponent<Packs::Image>()) image->SetAlpha(1);
    }
}

void PopupAchievement::Update(float deltaTime) {
    // The window turned: lay the rows out again.
    const float height = containerTF_->GetComponent<Packs::RectTransform>()->Size().y;
    // Uses the same limit as Rebuild, which stores its outcome in twoColumns_, so one turn of the
    // window causes one rebuild and not one each frame. A height of 0 gives no usable layout and
    // is skipped.
    if (height > 0 && (height < 1700) != twoColumns_) Rebuild();
    // A negative coverTime_ means that no fade is running.
    if (coverTime_ < 0) return;
    // Capping the time makes x end at exactly 1, so the alpha ends at 0 and never goes below it.
    // The smoothstep curve starts and ends gently: at x = 0.25 the alpha is about 0.84, at x = 0.5
    // it is 0.5.
    coverTime_ = std::min(kTimeLoadingView, coverTime_ + deltaTime);
    const float x = coverTime_ / kTimeLoadingView;
    if (auto* image = loadingView_->GetComponent<Packs::Image>())
        image->SetAlpha(1 - (3 * x * x - 2 * x * x * x));
    if (coverTime_ >= kTimeLoadingView) {
        coverTime_ = -1;
        loadingView_->SetActive(false);
    }
}

const std::string& PopupAchievement::HeaderText() const {
    // A static string, so that the reference returned before Awake stays valid.
    static const std::string empty;
    return header_ ? header_->GetText() : empty;
}

void PopupAchievement::Rebuild() {
    const Packs::UiStyle& style = deps_.style;
    header_->SetText(Packs::Format(
        deps_.texts.Text(Packs::ModeTextKeys::AchievementsHeader),
        AchievementFigures::HeaderText(deps_.countCompletePacks.Value(), deps_.packDataObject)));
    // Children already being destroyed can still be listed from an earlier rebuild, so they are
    // passed over. The others are hidden first so that the old rows don't show through the new
    // ones.
    for (const auto& child : containerTF_->Children()) {
        if (child->IsDestroying()) continue;
        child->SetActive(false);
        child->Destroy();
    }
    rows_.clear();
    streakText_ = AchievementFigures::DailyStreakText(
        deps_.texts.Text(Packs::ModeTextKeys::AchievementDailyStreak), deps_.dailyCurrentStreak.Value(),
        deps_.dailyLongestStreak.Value(), deps_.dailyCompleted.Value());
    const std::string descFormat = deps_.texts.Text(Packs::ModeTextKeys::AchievementDescFormat);
    const std::string packWord = deps_.texts.Text(Packs::ModeTextKeys::AchievementPacksWord);
    const Vector2 top{0.5f, 1.0f};
    // A window too short for one column (landscape) gets two, categories split between them.
    const float height = containerTF_->GetComponent<Packs::RectTransform>()->Size().y;
    twoColumns_ = height > 0 && height < 1700;
    const float rowStep = twoColumns_ ? 70 : 76;
    const float titleStep = twoColumns_ ? 60 : 64;
    const float width = twoColumns_ ? 900 : 1000;
    // x is the centre of the column, measured from the middle of the container. Two columns of 900
    // at -470 and 470 cover -920 to -20 and 20 to 920, which leaves a gap of 40.
    float x = twoColumns_ ? -470 : 0;
    float y = -240;
    int index = 0;
    // Adds one row at x, y and moves y down for the next one. It captures by reference, so the
    // category loop steers it by changing x and y, and index runs on across categories to keep the
    // row names distinct.
    auto addRow = [&](const std::string& title, const std::string& desc, float progress,
                      const std::string& mark, Packs::Color markColor) {
        Packs::Node& row = Packs::UiBuilder::Rect(*containerTF_, Packs::Format("Item{0}", index++), top,
                                                  {x, y}, {width, 66});
        Packs::UiBuilder::Label(row, "Title", {0.0f, 1.0f}, {10, 0}, {560, 40}, title, 34, style.text,
                                Packs::TextAlign::MiddleLeft);
        Packs::UiBuilder::Label(row, "Desc", {0.0f, 0.0f}, {10, 0}, {560, 32}, desc, 24,
                                style.disabledText.WithAlpha(0.7f), Packs::TextAlign::MiddleLeft);
        // A row without progress (the streak counters) has no bar.
        if (progress >= 0) {
            Packs::Node& bar = Packs::UiBuilder::Rect(row, "Bar", {1.0f, 0.5f}, {-170, 0}, {240, 22});
            Packs::UiBuilder::Panel(bar, style.button, 11).SetRaycastTarget(false);
            // Progress is held within 0 to 1 so that the fill can't outgrow its bar: 0.5 gives a
            // fill 120 wide. At 0 no fill is made.
            const float p = std::clamp(progress, 0.0f, 1.0f);
            if (p > 0) {
                Packs::Node& fill = Packs::UiBuilder::Rect(bar, "Fill", {0.0f, 0.5f}, {0, 0}, {240 * p, 22});
                Packs::UiBuilder::Panel(fill, style.accent, 11).SetRaycastTarget(false);
            }
        }
        if (!mark.empty()) {
            Packs::UiBuilder::Label(row, "Marked", {1.0f, 0.5f}, {-10, 0}, {150, 40}, mark, 28, markColor,
                                    Packs::TextAlign::MiddleRight);
        }
        y -= rowStep;
    };
    const std::string won = deps_.texts.Text(Packs::TextKeys::ResultPassed);
    const std::string perfect = deps_.texts.Text(Packs::TextKeys::ResultPerfect);
    int categoryIndex = 0;
    const std::size_t categories = deps_.achievementGroupPacksStore.achievementCategory.size();
    for (const AchievementCategoryStore& category : deps_.achievementGroupPacksStore.achievementCategory) {
        // Starts the right column at the top again. The left one takes the odd category: with 5
        // categories the switch comes at index 3, so 3 stand left and 2 right. A single category
        // never switches.
        if (twoColumns_ && categoryIndex > 0 &&
            static_cast<std::size_t>(categoryIndex) == (categories + 1) / 2) {
            x = 470;
            y = -240;
        }
        Packs::Node& titleNode = Packs::UiBuilder::Rect(
            *containerTF_, Packs::Format("Category{0}", categoryIndex), top, {x, y}, {width, 52});
        Packs::UiBuilder::Panel(titleNode, category.color.WithAlpha(0.3f), 16).SetRaycastTarget(false);
        Packs::UiBuilder::Label(titleNode, "Title", {0.5f, 0.5f}, {0, 0}, {width - 20, 48}, category.title,
                                34, category.color);
        y -= titleStep;
        for (const AchievementPackStore& store : category.achievementPacks) {
            const AchievementFigures::Item item =
                AchievementFigures::ForItem(store, deps_.levelScoreStore, deps_.winCount.Value(),
                                            deps_.winCountPerfect.Value(), descFormat, packWord);
            // rows_ records the achievements only; the streak row is left out and its text is read
            // through DailyStreakText.
            rows_.push_back({category.title, item});
            // The perfect mark wins when both marks are set; with neither, the empty text leaves
            // the mark out.
            addRow(item.title, item.desc, item.progress,
                   item.perfectMark ? perfect : (item.passedMark ? won : ""),
                   item.perfectMark ? style.focus : Packs::Color::FromHex(0xAED581));
        }
        // Matched by position in the store, so reordering the categories there moves the streak
        // row unless dailyStreakCategory follows. Progress -1 keeps the bar away.
        if (categoryIndex == deps_.dailyStreakCategory) {
            addRow(deps_.texts.Text(Packs::ModeTextKeys::AchievementDailyStreakTitle), streakText_, -1, "",
                   style.text);
        }
        ++categoryIndex;
    }
}

}  // namespace GameComponents
