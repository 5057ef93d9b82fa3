/*
 * Builds the demo's node tree in code and wires it to the objects DemoScene owns. The constructor
 * prepares the storage, the grid, the press curve and a popup tree that stays outside the scene;
 * Build then adds the canvas sections and, when there is an engine, hooks up pause and quit.
 * Buttons, switch, list and popup manager refer to members of the DemoScene, while its raw
 * pointers refer back to components in the scene's nodes. A tap on the open button travels through
 * popupEvent, which the PopupManager also receives.
 */
#include "demo/demo_scene.h"

#include <string>

#include "core/color.h"
#include "core/log.h"
#include "demo/demo_list_item.h"
#include "demo/demo_popup.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/rect_mask.h"
#include "engine/rect_transform.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "ui_kit/button_template_helper.h"

namespace Packs {

namespace {

const Color kBackground = Color::FromHex(0x1E2230);
const Color kPanel = Color::FromHex(0x2A2F3A);
const Color kTile = Color::FromHex(0x454B59);
const Color kAccent = Color::FromHex(0x3D7EFF);
const Color kPageColours[] = {Color::FromHex(0xE4572E), Color::FromHex(0x17BEBB), Color::FromHex(0x76B041)};

// The defaults give a 100 by 100 box centred on its parent. Callers name only the fields that
// differ, and designated initialisers must follow the order of declaration here.
struct Place {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 size{100, 100};
    Vector2 position{0, 0};
};

// Reuses the node's RectTransform if there is one, so a node can be placed again without getting a
// second.
RectTransform& PlaceRect(Node& node, const Place& place) {
    auto* rect = node.GetComponent<RectTransform>();
    if (rect == nullptr) rect = &node.AddComponent<RectTransform>();
    rect->SetAnchors(place.anchorMin, place.anchorMax);
    rect->SetPivot(place.pivot);
    rect->SetSize(place.size);
    rect->SetAnchoredPosition(place.position);
    return *rect;
}

Node& Child(Node& parent, const std::string& name, const Place& place) {
    Node& node = parent.CreateChild(name);
    PlaceRect(node, place);
    return node;
}

// Fills the parent.
RectTransform& Fill(Node& node) {
    // The empty Place makes sure that a RectTransform exists before it is stretched.
    RectTransform& rect = PlaceRect(node, {});
    rect.Stretch();
    return rect;
}

Text& Label(Node& parent, const std::string& name, const std::string& text, float fontSize, Color color,
            const Place& place) {
    Node& node = Child(parent, name, place);
    return node.AddComponent<Text>(text, fontSize, color);
}

// The corner radius follows the height: a button 130 high gets 39. The helper is handed the
// address of `zoom`, so the template must outlive every button made with it.
Button& MakeButton(Node& parent, const std::string& name, const std::string& text, const Place& place,
                   ScaleAnimButtonTemplate& zoom) {
    Node& node = Child(parent, name, place);
    node.AddComponent<Image>(Shape::RoundedRect(place.size.y * 0.3f), kAccent);
    Button& button = node.AddComponent<Button>();
    node.AddComponent<ButtonTemplateHelper>().elements.push_back(&zoom);
    Label(node, "Label", text, 56, Color::White(), {.size = place.size});
    return button;
}

}  // namespace

// storage is declared before switchValue in the class, so it is already constructed when
// switchValue receives its address. Members are initialised in declaration order, whatever the
// order written here.
DemoScene::DemoScene(const std::string& dataFolder)
    : storage(dataFolder, "demo.json"), switchValue(&storage, "DemoSwitch", false) {
    dataManager.dataSources.push_back(&storage);
    grid.columnCount = 2;
    // Two columns of 500 add up to the list's width of 1000, and 500 by 110 is 10 more each way
    // than the 490 by 100 row template in BuildList. Change these sizes together.
    grid.spacing = {500, 110};
    grid.paddingLeft = 0;
    grid.paddingTop = 5;
    grid.paddingBottom = 5;
    // Each key pairs a time with a value: 1 at the start, 0.92 at 0.08, then 0.96 at 0.16. The
    // curve ends below 1, so the reset on pointer up matters.
    pressZoom.curve = AnimationCurve({{0.0f, 1.0f}, {0.08f, 0.92f}, {0.16f, 0.96f}});
    pressZoom.resetWhenPointerUp = true;
    popupTemplate_ = MakePopupTemplate();
}

// Returns a tree that popupTemplate_ owns and that is not added to the scene here; BuildOpenButton
// passes its root to ShowPopup.
std::unique_ptr<Node> DemoScene::MakePopupTemplate() {
    auto root = std::make_unique<Node>("DemoPopup");
    Fill(*root);
    root->AddComponent<Image>(Shape::Rect(),
                              Color::Black().WithAlpha(0.6f));  // dims and blocks what is below
    auto& popup = root->AddComponent<DemoPopup>();
    Node& panel = Child(*root, "Panel", {.size = {820, 900}});
    panel.AddComponent<Image>(Shape::RoundedRect(48), Color::FromHex(0xF4F4F6));
    Label(panel, "Title", "A popup", 80, Color::FromHex(0x1E2230),
          {.size = {700, 120}, .position = {0, 300}});
    Label(panel, "Body", "It scales in and out\nwith its panel.", 48, Color::FromHex(0x454B59),
          {.size = {700, 240}, .position = {0, 60}});
    // No click handler is attached here: DemoPopup::Init looks up "Panel/Close" by path and
    // subscribes there. If either node is renamed, Init finds nothing and the button does nothing,
    // without an error.
    MakeButton(panel, "Close", "Close", {.size = {420, 130}, .position = {0, -300}}, pressZoom);
    popup.bgPopup = &panel;
    return root;
}

void DemoScene::Build(Scene& scene) {
    Node& canvasNode = scene.Root().CreateChild("Canvas");
    canvasNode.AddComponent<RectTransform>();
    canvasNode.AddComponent<Canvas>();

    // Later children lie over earlier ones, so the background has to come first and the popups
    // last.
    Node& background = canvasNode.CreateChild("Background");
    Fill(background);
    background.AddComponent<Image>(Shape::Rect(), kBackground);
    Label(canvasNode, "Title", "Screens demo", 72, Color::White(),
          {.size = {1000, 120}, .position = {0, 860}});

    BuildPager(canvasNode);
    BuildSwitch(canvasNode);
    BuildOpenButton(canvasNode);
    BuildList(canvasNode);

    // Popups lie over everything else.
    auto popups = std::make_unique<Node>("Popups");
    popupManager = &popups->AddComponent<PopupManager>(PopupManager::Deps{popupEvent});
    // Moving the unique_ptr hands over ownership but leaves the node where it is, so the
    // popupManager pointer taken above stays valid.
    Node& popupsNode = canvasNode.AddChild(std::move(popups));
    Fill(popupsNode);

    // Without an engine the scene is still built, but pause does not reach dataManager and the
    // list is not reported. Both handlers capture this; their subscriptions are members, so they
    // are released with the DemoScene.
    if (Engine* engine = scene.GetEngine()) {
        pauseSubscription_ = engine->OnApplicationPause.Scoped(
            [this](bool paused) { dataManager.OnApplicationPause(paused); });
        quitSubscription_ = engine->OnApplicationQuit.Scoped([this] { ReportList(); });
    }
}

void DemoScene::BuildPager(Node& canvas) {
    auto view = std::make_unique<Node>("Pager");
    RectTransform& viewport = PlaceRect(*view, {.size = {1080, 560}, .position = {0, 450}});
    view->AddComponent<Image>(Shape::Rect(), kPanel);
    view->AddComponent<RectMask>();
    Node& contentNode =
        Child(*view, "Content",
              {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {3240, 560}});
    // A page has its pivot in its centre and its anchor on the content's left edge, so x is half a
    // page plus i whole pages: 540, 1620 and 2700. Three pages of 1080 fill the content's width of
    // 3240 exactly.
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Page" + std::to_string(i + 1);
        Node& page = Child(contentNode, name,
                           {.anchorMin = {0, 0.5f},
                            .anchorMax = {0, 0.5f},
                            .size = {1080, 560},
                            .position = {540.0f + 1080.0f * static_cast<float>(i), 0}});
        Node& card = Child(page, "Card", {.size = {960, 500}});
        card.AddComponent<Image>(Shape::RoundedRect(40), kPageColours[i]);
        Label(card, "Label", "Page " + std::to_string(i + 1), 120, Color::White(), {.size = {900, 200}});
    }
    auto& scroll = view->AddComponent<ScrollRect>();
    scroll.SetContent(contentNode.GetComponent<RectTransform>());
    scroll.SetViewport(&viewport);
    scroll.SetHorizontal(true);
    scroll.SetVertical(false);
    auto& snap = view->AddComponent<SnapScrollRect>(scroll);
    pager = &snap;

    Text& indicator = Label(canvas, "PageIndicator", "Page 1 of 3", 48, Color::White(),
                            {.size = {600, 80}, .position = {0, 125}});
    // The page number is the last character of the node's name, so "Page2" gives "Page 2 of 3";
    // names must end in a single digit. The reference to the indicator stays valid after this
    // method returns, because its node belongs to the canvas.
    snap.onSnapToTarget.Add([&indicator](Node& page) {
        const std::string& name = page.Name();
        indicator.SetText("Page " + name.substr(name.size() - 1) + " of 3");
        Log::Info("Demo Page: {0}", name);
    });
    // The view joins the canvas only when it is fully set up, because components added to a live
    // node wake at once. The switch and the list are attached late for the same reason.
    canvas.AddChild(std::move(view));
}

void DemoScene::BuildSwitch(Node& canvas) {
    Node& row = Child(canvas, "SwitchRow", {.size = {900, 140}, .position = {0, 0}});
    Label(row, "Label", "Demo switch", 56, Color::White(), {.size = {560, 120}, .position = {-170, 0}});
    auto made = std::make_unique<Node>("Switch");
    PlaceRect(*made, {.size = {220, 110}, .position = {300, 0}});
    // A radius of 55 is half the height of 110, which makes both ends half circles.
    made->AddComponent<Image>(Shape::RoundedRect(55), Color::FromHex(0x3A3F4B));
    made->AddComponent<Button>();
    Node& knob = Child(*made, "Knob", {.size = {86, 86}, .position = {-55, 0}});
    auto& knobImage = knob.AddComponent<Image>(Shape::Circle());
    auto& view = made->AddComponent<SwitchView>(SwitchView::Deps{switchValue, knobImage});
    // With its centre 55 from the middle, the 86 wide knob reaches 98 of the 110 to the track's
    // end. That leaves a margin of 12, the same as above and below it. The knob is created at the
    // left position.
    view.PosLeft = {-55, 0};
    view.PosRight = {55, 0};
    view.switchDoneEvent.Add([this] { Log::Info("Demo Switch: {0}", switchValue.Value()); });
    switchView = &view;
    row.AddChild(std::move(made));
}

void DemoScene::BuildOpenButton(Node& canvas) {
    Button& open =
        MakeButton(canvas, "OpenPopup", "Open popup", {.size = {560, 130}, .position = {0, -150}}, pressZoom);
    // The template pointer is read at each click. The handler captures this and is not held by a
    // Subscription member, so the DemoScene must outlive the button.
    open.onClick.Subscribe([this] { popupEvent.ShowPopup(popupTemplate_.get()); });
}

void DemoScene::BuildList(Node& canvas) {
    auto view = std::make_unique<Node>("List");
    RectTransform& viewport = PlaceRect(*view, {.size = {1000, 680}, .position = {0, -580}});
    view->AddComponent<Image>(Shape::Rect(), kPanel);
    view->AddComponent<RectMask>();
    Node& contentNode = Child(
        *view, "Content", {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .size = {1000, 680}});
    Node& rowTemplate = Child(contentNode, "RowTemplate", {.pivot = {0, 1}, .size = {490, 100}});
    Node& tile = Child(rowTemplate, "Tile", {.size = {480, 100}});
    tile.GetComponent<RectTransform>()->Stretch();
    tile.AddComponent<Image>(Shape::RoundedRect(20), kTile);
    auto& item = rowTemplate.AddComponent<DemoListItem>();
    item.label = &Label(rowTemplate, "Label", "Row", 44, Color::White(), {.size = {460, 90}});
    item.label->GetNode().GetComponent<RectTransform>()->Stretch();
    // The template stays in the content as a hidden child. It is not a row, so ReportList leaves
    // it out of its count.
    rowTemplate.SetActive(false);

    auto& scroll = view->AddComponent<ScrollRect>();
    scroll.SetContent(contentNode.GetComponent<RectTransform>());
    scroll.SetViewport(&viewport);
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    auto& lazy = view->AddComponent<LazyLoadView>(
        LazyLoadView::Deps{viewport, *contentNode.GetComponent<RectTransform>()});
    lazy.listViewConfig.SetTarget(&grid);
    lazy.itemTemplate.SetTarget(static_cast<ObjPooler*>(&item));
    // Ties scrolling to the list: each change of the scroll value asks the view to update the rows
    // it shows. Both components sit on the same node, so the captured reference lives as long as
    // the ScrollRect.
    scroll.onValueChanged.Subscribe([&lazy](Vector2) { lazy.TriggerUpdateView(); });
    list = &lazy;
    canvas.AddChild(std::move(view));
    // Setup comes last, after the grid, the template and the place in the tree are set. Indexes
    // start at 0 and labels at 1, so index 999 reads "Row 1000".
    lazy.Setup<DemoListItem>(kRowCount, [](int index, DemoListItem& row) { row.Setup(index); });
}

// Does nothing before BuildList has set the list. With no rows showing, both ends of the range are
// reported as -1.
void DemoScene::ReportList() const {
    if (list == nullptr) return;
    const auto& shown = list->ShowingItems();
    const int first = shown.empty() ? -1 : shown.begin()->first;
    const int last = shown.empty() ? -1 : shown.rbegin()->first;
    // The last figure counts the content's children less RowTemplate, so 15 children are reported
    // as 14 made.
    Log::Info("Demo List: {0} rows, {1} shown ({2}..{3}), {4} made", list->ListDataCount(), shown.size(),
              first, last, list->ContentStore().GetNode().ChildCount() - 1);
}

}  // namespace Packs
