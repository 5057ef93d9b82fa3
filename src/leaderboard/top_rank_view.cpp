/*
 * Builds one leaderboard row out of UI nodes and fills it from a score entry. BuildParts creates
 * the nodes and returns references to the parts that change later, Build attaches a view holding
 * them, and Setup can then be called again and again to show another entry. The view refers to the
 * parts and the store without owning them, so both must outlive its use of them.
 */
#include "leaderboard/top_rank_view.h"

#include "engine/node.h"
#include "engine/rect_transform.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

std::string TopRankView::FormatN0(long long value) {
    const bool negative = value < 0;
    // Negating after the cast to unsigned is well defined even for the smallest long long, whose
    // magnitude does not fit the signed type.
    std::string digits = std::to_string(negative ? -static_cast<unsigned long long>(value) : value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three. For 1234567 that is at
        // i = 1 (6 left) and i = 4 (3 left), giving 1,234,567; i > 0 prevents a leading comma in
        // 123456.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

TopRankView& TopRankView::Build(Packs::Node& parent, const std::string& name, Packs::Vector2 offset,
                                float width, float height, const UserRankUiStore& store) {
    const Parts parts = BuildParts(parent, name, offset, width, height, store);
    return parts.background.GetNode().AddComponent<TopRankView>(store, parts);
}

TopRankView::Parts TopRankView::BuildParts(Packs::Node& parent, const std::string& name,
                                           Packs::Vector2 offset, float width, float height,
                                           const UserRankUiStore& store) {
    const Packs::Vector2 topLeft{0, 1};
    const Packs::Vector2 left{0, 0.5f};
    const Packs::Vector2 right{1, 0.5f};
    Packs::Node& row = Packs::UiBuilder::Rect(parent, name, topLeft, offset, {width, height});
    row.GetComponent<Packs::RectTransform>()->SetPivot({0, 1});
    auto& background = Packs::UiBuilder::Panel(row, Packs::Color::FromHex(0x232A3D), 18);
    const float h = height;
    // Left-anchored parts are placed by their left edge, the score by its right edge.
    Packs::Node& medal = Packs::UiBuilder::Rect(row, "Medal", left, {24, 0}, {h * 0.7f, h * 0.7f});
    auto& medalImage = medal.AddComponent<Packs::Image>(Packs::Shape::Circle(), store.colorNo1);
    auto& medalNumber =
        Packs::UiBuilder::Label(medal, "MedalNumber", {0.5f, 0.5f}, {0, 0}, {h * 0.7f, h * 0.7f}, "",
                                h * 0.36f, Packs::Color::FromHex(0x161A26));
    medalNumber.GetNode().GetComponent<Packs::RectTransform>()->SetPivot({0.5f, 0.5f});
    // The number's box shares its centre with the medal. At h = 100 the medal spans 24 to 94 and
    // this box -11 to 129, both centred on 59, so changing one offset or width means changing the
    // other.
    auto& number = Packs::UiBuilder::Label(row, "RankNo", left, {24 - h * 0.35f, 0}, {h * 1.4f, h}, "",
                                           h * 0.42f, Packs::Color::White());
    auto& rankNo = row.AddComponent<ViewRankNo>(number, medalImage, medalNumber);
    const float flagLeft = 48 + h * 0.8f;
    Packs::Node& flag = Packs::UiBuilder::Rect(row, "Flag", left, {flagLeft, 0}, {h * 0.64f, h * 0.44f});
    auto& flagImage = flag.AddComponent<Packs::Image>(Packs::Shape::Rect(), Packs::Color::White());
    const float nameLeft = flagLeft + h * 0.64f + 24;
    const float scoreWidth = width * 0.26f;
    // The name takes what the flag and score leave. With width 1000 and h 100 it starts at 216 and
    // is 1000 - 216 - 260 - 40 = 484 wide, ending at 700; the score starts at 716, so the 40
    // covers its right margin of 24 and a gap of 16.
    auto& nameText =
        Packs::UiBuilder::Label(row, "Name", left, {nameLeft, 0}, {width - nameLeft - scoreWidth - 40, h}, "",
                                h * 0.38f, Packs::Color::White(), Packs::TextAlign::MiddleLeft);
    auto& score = Packs::UiBuilder::Label(row, "Score", right, {-24, 0}, {scoreWidth, h}, "", h * 0.4f,
                                          Packs::Color::White(), Packs::TextAlign::MiddleRight);
    return Parts{rankNo, nameText, score, flagImage, background};
}

void TopRankView::SetName(const std::string& text, bool isMe) {
    parts_.txtMyName.SetText(text);
    parts_.txtMyName.SetColor(userRankUiStore_.ColorMyNameText(isMe));
}

void TopRankView::Setup(const ScoreData& row, bool isMe) {
    row_ = row;
    GetNode().SetLocalScale({1, 1, 1});
    parts_.viewRankNo.SetNoRank(row.rank);
    parts_.txtScore.SetText(FormatN0(row.score));
    SetName(row.name, isMe);
    const std::string flag = userRankUiStore_.CountryFlag(row.country);
    // Shape and colour are both set in either case, so a reused row keeps nothing from the flag it
    // showed before.
    parts_.imgFlag.SetShape(flag.empty() ? Packs::Shape::Rect() : Packs::Shape::Picture(flag));
    parts_.imgFlag.SetColor(flag.empty() ? Packs::Color::FromHex(0x59607A) : Packs::Color::White());
    parts_.background.SetColor(isMe ? Packs::Color::FromHex(0x2F4A3A) : Packs::Color::FromHex(0x232A3D));
    GetNode().SetActive(true);
}

}  // namespace GameComponents
