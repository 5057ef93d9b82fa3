/*
 * Assembles the prompt as one detached node tree and hands its ownership to the caller. Small
 * helpers make placed boxes, localised labels and buttons; Build nests them under a panel, then
 * gives the finished parts to the prompt component. The tree keeps pointers to the device and to
 * catalogue entries, so both must outlive the template and its copies.
 */
#include "app/popup_ask_to_new_version_builder.h"

#include <string>

#include "app/gen_star_anim_view.h"
#include "app/popup_ask_to_new_version.h"
#include "app/star_anim_gif.h"
#include "app/text_localize.h"
#include "core/text_keys.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/text.h"

namespace Packs {

namespace {

// A size of {0, 0} makes a node that only marks a position, as used for the arrow and star marks.
Node& Box(Node& parent, const std::string& name, Vector2 position, Vector2 size) {
    Node& node = parent.CreateChild(name);
    auto& rect = node.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return node;
}

// The text starts empty because TextLocalize supplies the wording. A key the catalogue lacks still
// gives a usable entry, which reads as the key's name.
Text& Label(Node& node, const PopupAskToNewVersionBuilder::Deps& deps, TextKey key, float fontSize) {
    auto& text = node.AddComponent<Text>("", fontSize, deps.style.text);
    auto& localize = node.AddComponent<TextLocalize>(deps.language);
    localize.data = &deps.catalog.Get(key);
    localize.textView = &text;
    return text;
}

Button& MakeButton(Node& parent, const std::string& name, Vector2 position, Vector2 size, Color color,
                   const PopupAskToNewVersionBuilder::Deps& deps, TextKey key) {
    Node& node = Box(parent, name, position, size);
    node.AddComponent<Image>(Shape::RoundedRect(24), color);
    auto& button = node.AddComponent<Button>();
    // The label is a child of its own, stretched over the button, so it follows the button's size
    // and stays apart from the background image.
    Node& label = node.CreateChild("Label");
    label.AddComponent<RectTransform>().Stretch();
    // The font follows the button's height: 150 gives 63 and 110 gives 46.2.
    Label(label, deps, key, size.y * 0.42f);
    return button;
}

}  // namespace

std::unique_ptr<Node> PopupAskToNewVersionBuilder::Build(const Deps& deps) {
    auto root = std::make_unique<Node>("PopupAskToNewVersion");
    root->AddComponent<RectTransform>().Stretch();
    root->AddComponent<Image>(Shape::Rect(), deps.style.backdrop);
    // The prompt component goes on the root last, once its parts exist (nothing else is added to
    // the root, so it still comes after the rectangle and the backdrop).
    Node& panel = Box(*root, "Panel", {0, 0}, {960, 1560});
    panel.AddComponent<Image>(Shape::RoundedRect(40), deps.style.panel);

    // Stars first, so that the texts and buttons are drawn over them.
    Node& stars = Box(panel, "Stars", {0, 0}, {960, 1560});
    Node& container = Box(stars, "Container", {0, 0}, {960, 1560});
    Node& starTemplate = Box(stars, "StarTemplate", {0, 0}, {64, 64});
    starTemplate.AddComponent<Image>(Shape::Circle(), deps.style.star);
    auto& star = starTemplate.AddComponent<StarAnimGif>();
    // StarAnimGif::OnCloned maps this pointer, so each copied star refers to its own rectangle and
    // not to the template's.
    star.rectTF = starTemplate.GetComponent<RectTransform>();
    auto& view = stars.AddComponent<GenStarAnimView>(GenStarAnimView::Deps{container, star});
    view.delayTimeEachStar = deps.values.delayTimeEachStar;
    // Each configured position becomes a node whose address the view keeps; with no starMarks
    // configured the list stays empty.
    for (std::size_t i = 0; i < deps.values.starMarks.size(); ++i) {
        Node& mark = Box(stars, "StarMark" + std::to_string(i), deps.values.starMarks[i], {0, 0});
        view.genPosRF_.push_back(&mark);
    }
    view.sizeStars_ = deps.values.starSizes;

    Label(Box(panel, "Title", {0, 560}, {860, 140}), deps, TextKeys::NewVersionTitle, 72);
    Text& message = Label(Box(panel, "Message", {0, 260}, {820, 360}), deps, TextKeys::NewVersionMessage, 48);
    message.SetWrap(true);

    Node& arrowPos1 = Box(panel, "ArrowPos1", deps.values.arrowPos1, {0, 0});
    Node& arrowPos2 = Box(panel, "ArrowPos2", deps.values.arrowPos2, {0, 0});
    // The arrow is a sibling of its marks and starts on the first one; Setup puts it there again
    // in world coordinates.
    Node& arrow = Box(panel, "Arrow", deps.values.arrowPos1, {90, 90});
    Image& arrowImage = arrow.AddComponent<Image>(Shape::Circle(), deps.style.arrow);

    Button& open =
        MakeButton(panel, "Open", {0, -560}, {640, 150}, deps.style.button, deps, TextKeys::NewVersionOpen);
    // The prompt takes the close button as a node because Setup switches the whole of it, label
    // included, on or off.
    Node& close =
        MakeButton(panel, "Close", {0, -700}, {400, 110}, deps.style.closeButton, deps, TextKeys::ButtonClose)
            .GetNode();

    // The component stores these references as pointers. They survive the return below, since only
    // the unique_ptr moves and the nodes stay where they are.
    auto& prompt = root->AddComponent<PopupAskToNewVersion>(
        PopupAskToNewVersion::Deps{deps.device, close, open, arrowImage, arrow, arrowPos1, arrowPos2});
    prompt.bgPopup = &panel;
    prompt.arrowSpeed = deps.values.arrowSpeed;

    // The template stays hidden; MoveToNewVersion activates its copy once Setup has filled it.
    root->SetActive(false);
    return root;
}

}  // namespace Packs
