/*
 * Builds the pack list and its loading cover in Awake, with a hidden row and block template for
 * list_. Open fills the list from the pack groups. A tap goes from PackView through onSelect to
 * SelectPack, which turns loading on if needed, waits for the levels, then closes this screen and
 * calls openLevels. generation_ is shared by the waiting callbacks so that a newer tap overrides
 * an older one. When a shared loading flag is supplied, the cover follows it between OnEnable and
 * OnDisable.
 */
#include "screens/selection/popup_select_package.h"

#include "core/log.h"
#include "core/text_keys.h"
#include "engine/image.h"
#include "engine/rect_transform.h"

namespace GameComponents {

using Packs::Node;
using Packs::Vector2;

namespace {

constexpr float kHeader = 170;
constexpr float kFooter = 200;
constexpr float kRowHeight = 100;

}  // namespace

void PopupSelectPackage::Awake() {
    Node& root = GetNode();
    const Packs::UiStyle& style = deps_.style;
    Node& panel = Packs::UiBuilder::Fill(root, "Panel");
    Packs::UiBuilder::Panel(panel, style.panel.WithAlpha(1.0f), 0);
    const Vector2 top{0.5f, 1.0f};
    Packs::UiBuilder::Label(panel, "Heading", top, {0, -40}, {1000, 110}, T(Packs::TextKeys::ChooseAPack), 72,
                            style.text);

    Node& area = panel.CreateChild("Groups");
    auto& areaRect = area.AddComponent<Packs::RectTransform>();
    areaRect.Stretch();
    // Header and footer take 370 off the height; the shift of (200 - 170) / 2 = 15 moves the
    // centre up because the footer is the taller one.
    areaRect.SetSizeDelta({-60, -(kHeader + kFooter)});
    areaRect.SetAnchoredPosition({0, (kFooter - kHeader) * 0.5f});
    list_.contentStore = &area;

    // The block template: a tinted rounded panel, the group name, and the row template.
    Node& block = area.CreateChild("PackGroupView");
    block.AddComponent<Packs::RectTransform>().SetSizeDelta({900, 300});
    Packs::Image& groupBackground = Packs::UiBuilder::Panel(block, Packs::Color::White(), style.cornerRadius);
    Packs::Text& groupTitle = Packs::UiBuilder::Label(block, "Title", {0, 1}, {30, -8}, {800, 76}, "", 50,
                                                      style.text, Packs::TextAlign::MiddleLeft);

    Node& row = block.CreateChild("PackView");
    row.AddComponent<Packs::RectTransform>().SetSizeDelta({860, kRowHeight});
    Packs::UiBuilder::Panel(row, style.button, style.cornerRadius * 0.75f);
    row.AddComponent<Packs::Button>();
    Node& stripe = Packs::UiBuilder::Rect(row, "Stripe", {0, 0.5f}, {14, 0}, {12, kRowHeight - 30});
    Packs::Image& stripeImage = stripe.AddComponent<Packs::Image>(Packs::Shape::RoundedRect(6));
    Node& name = row.CreateChild("Name");
    auto& nameRect = name.AddComponent<Packs::RectTransform>();
    nameRect.SetAnchors({0, 0}, {0.6f, 1});
    nameRect.SetSizeDelta({-50, 0});
    nameRect.SetAnchoredPosition({15, 0});
    Packs::Text& nameText = name.AddComponent<Packs::Text>("", 46, style.buttonText);
    nameText.SetAlign(Packs::TextAlign::MiddleLeft);
    Packs::Text& progressText = Packs::UiBuilder::Label(row, "Progress", {1, 0.5f}, {-210, 0}, {200, 80}, "",
                                                        42, style.text, Packs::TextAlign::MiddleRight);
    // Makes a badge and leaves it hidden; PackView::UpdateView later shows at most one of the two,
    // depending on the status.
    auto badge = [&](const char* nodeName, Packs::TextKey key, Packs::Color color) {
        Node& node = Packs::UiBuilder::Rect(row, nodeName, {1, 0.5f}, {-18, 0}, {170, 60});
        Packs::UiBuilder::Panel(node, color, 30);
        Node& label = Packs::UiBuilder::Fill(node, "Label");
        label.AddComponent<Packs::Text>(T(key), 32, Packs::Color::FromHex(0x161A26));
        node.SetActive(false);
        return &node;
    };
    Node& passedBadge = *badge("Passed", Packs::TextKeys::ResultPassed, Packs::Color::White());
    Node& perfectBadge = *badge("Perfect", Packs::TextKeys::ResultPerfect, style.focus);
    // The row and the block take their parts once these exist.
    auto& pack = row.AddComponent<PackView>(
        PackView::Deps{deps_.levelScoreStore, perfectBadge, passedBadge, nameText, progressText});
    // Must equal the height the row was built with above, since HeightItem() reports this value
    // and not the rect's.
    pack.heightItem = kRowHeight;
    pack.progressPattern = T(Packs::TextKeys::PackProgress);
    // Set on the template before list_ receives it: PackView's copy constructor hands onSelect on,
    // so taps on copied rows arrive here too.
    pack.onSelect = [this](LevelDataObject& target, Packs::Color color) { SelectPack(target, color); };
    // OnCloned remaps this pointer, so each copy tints its own stripe.
    pack.colorGraphics.push_back(&stripeImage);
    auto& group =
        block.AddComponent<PackGroupView>(PackGroupView::Deps{block, pack, groupTitle, groupBackground});
    row.SetActive(false);
    block.SetActive(false);
    list_.packGroupViewTemplate = &group;

    Packs::UiBuilder::MakeButton(panel, "Back", {0.5f, 0.0f}, {0, 50}, {420, 120},
                                 T(Packs::TextKeys::ButtonBack), style, [this]() { Close(); });

    // The loading cover over everything.
    Node& cover = Packs::UiBuilder::Fill(root, "LoadingView");
    cover.AddComponent<Packs::Image>(Packs::Shape::Rect(), Packs::Color(0, 0, 0, 0.6f));
    Packs::UiBuilder::Label(cover, "Label", {0.5f, 0.5f}, {0, 0}, {800, 120}, T(Packs::TextKeys::Loading), 64,
                            style.text);
    loadingView_ = &cover.AddComponent<PackLoadingView>();
    cover.SetActive(false);
}

void PopupSelectPackage::OnEnable() {
    // Clears a cover left over from an earlier showing, whose end may have been missed while the
    // screen was disabled.
    if (loadingView_) loadingView_->HideLoading();
    if (deps_.isLoadingDataPack) {
        // The subscription lives in loadingFlag_ and is dropped in OnDisable, so a disabled screen
        // does not react to the flag.
        loadingFlag_ = deps_.isLoadingDataPack->OnDataChanged.Scoped([this](bool loading) {
            if (!loadingView_) return;
            if (loading) {
                loadingView_->ShowLoading();
            } else {
                loadingView_->HideLoading();
            }
        });
    }
}

void PopupSelectPackage::OnDisable() {
    loadingFlag_.Reset();
}

void PopupSelectPackage::Open() {
    Popup::Open();
    // Comes before the row search below, because rows have their packs only once the list is
    // filled.
    list_.Setup(deps_.packs.GetPackGroups());
    const LevelDataObject* current = deps_.session.CurrentPack();
    PackView* row = RowOf(current);
    if (!row) {
        const std::vector<PackGroupView*> blocks = list_.Blocks();
        // Without a row for the current pack, the first row of the first block is used. If that
        // block has no rows, startTitle_ becomes empty.
        if (!blocks.empty() && !blocks.front()->Rows().empty()) row = blocks.front()->Rows().front();
    }
    startTitle_ = row && row->Target() ? row->Target()->NamePack() : std::string();
}

void PopupSelectPackage::LateUpdate(float /*deltaTime*/) {
    const auto* rect =
        list_.contentStore ? list_.contentStore->GetComponent<Packs::RectTransform>() : nullptr;
    if (!rect) return;
    const Vector2 size = rect->Size();
    // Lays the list out again only when the area's size has changed since the last pass.
    if (size.x != laidOutSize_.x || size.y != laidOutSize_.y) {
        laidOutSize_ = size;
        list_.Layout();
    }
}

PackView* PopupSelectPackage::RowOf(const LevelDataObject* pack) const {
    if (!pack) return nullptr;
    for (PackGroupView* block : list_.Blocks()) {
        for (PackView* row : block->Rows()) {
            // Compares addresses, so the pack must be the very object the row was set up with.
            if (row->Target() == pack) return row;
        }
    }
    return nullptr;
}

// Returns nullptr when the current pack has no row; the fallback to the first row in Open serves
// startTitle_ only.
Packs::Button* PopupSelectPackage::FirstFocus() {
    PackView* row = RowOf(deps_.session.CurrentPack());
    return row ? row->GetButton() : nullptr;
}

// With a shared flag the cover is reached through the subscription made in OnEnable; without one
// it is switched directly.
void PopupSelectPackage::SetLoading(bool loading) {
    if (deps_.isLoadingDataPack) {
        deps_.isLoadingDataPack->SetValue(loading);
    } else if (loadingView_) {
        if (loading) {
            loadingView_->ShowLoading();
        } else {
            loadingView_->HideLoading();
        }
    }
}

// Opens a pack once its levels are ready; the cover is only requested when the data is not there
// yet. If the cover times out first, the wait goes on and the pack can still open.
void PopupSelectPackage::SelectPack(LevelDataObject& pack, Packs::Color groupColor) {
    if (!pack.IsDataAvailable()) SetLoading(true);
    // Only the latest tap opens its pack.
    const int generation = ++generation_;
    LevelDataObject* target = &pack;
    pack.WaitGetLevelsCompleted([this, generation, target, groupColor]() {
        // Tap A takes number 1 and tap B number 2: A's callback sees 1 against 2 and returns
        // before SetLoading(false), so the cover stays up for B.
        if (generation != generation_) return;
        SetLoading(false);
        // The wait can end without data; the cover is then already gone and the list stays open
        // for another choice.
        if (!target->IsDataAvailable()) {
            Packs::Log::Warning("Pack Has No Levels: {0}", target->IdPackString());
            return;
        }
        // The player may have left the screen during the wait, so Close is called only while it is
        // still showing.
        if (Showing()) Close();
        if (deps_.openLevels) deps_.openLevels(*target, groupColor);
    });
}

}  // namespace GameComponents
