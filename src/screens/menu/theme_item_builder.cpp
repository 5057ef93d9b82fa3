/*
 * Turns a node into a theme tile and later recolours it in place. BuildTile creates the child
 * nodes with placeholder colours and empty texts; the Paint methods and SetName then find those
 * children by path and change only their look. The node names therefore tie the two halves
 * together: Preview, Band, Line, Dot, Ring, Label and Name must be spelled the same in both. A
 * child that is not found is skipped without an error. No state is kept here, so whatever a tile
 * shows is held by its own nodes.
 */
#include "screens/menu/theme_item_builder.h"

#include "board_view/dot_theme_type.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/text.h"

namespace GameComponents {

using Packs::Color;
using Packs::Vector2;

namespace {

constexpr float kCell = ThemeItemBuilder::kPreviewSize / 3;

Packs::Image* ImageAt(Packs::Node& tile, const std::string& path) {
    Packs::Node* node = tile.Find(path);
    return node ? node->GetComponent<Packs::Image>() : nullptr;
}

// Offset from the preview's centre, with y growing upwards, so row 0 is the top. With cells of 176
// / 3, about 58.7, column 0 of row 0 gives (-58.7, 58.7) and column 1 of row 1 gives (0, 0).
Vector2 CellCentre(int column, int row) {
    return {(static_cast<float>(column) - 1) * kCell, (1 - static_cast<float>(row)) * kCell};
}

}  // namespace

void ThemeItemBuilder::BuildTile(Packs::Node& node, Kind kind, const Packs::UiStyle& s) {
    auto* rect = node.GetComponent<Packs::RectTransform>();
    if (!rect) rect = &node.AddComponent<Packs::RectTransform>();
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({kTileWidth, kTileHeight});
    // The tile takes the clicks; what it shows is drawn by its children: the frame (plain, or the
    // accent of the current choice) and the face inset in it.
    Packs::UiBuilder::Panel(node, s.panelRaised.WithAlpha(0), s.cornerRadius);
    node.AddComponent<Packs::Button>();

    Packs::Node& normal = Packs::UiBuilder::Fill(node, "NormalView");
    // Raycasts are turned off on every image and text below the tile, so that none of them takes a
    // tap meant for the button on the root.
    Packs::UiBuilder::Panel(normal, s.button, s.cornerRadius).SetRaycastTarget(false);
    Packs::Node& active = Packs::UiBuilder::Fill(node, "ActiveView");
    Packs::UiBuilder::Panel(active, s.accent, s.cornerRadius).SetRaycastTarget(false);
    Packs::Node& face = Packs::UiBuilder::Fill(node, "Face");
    // Leaves 6 units of frame visible on each side; the face's corner radius drops by the same 6
    // to keep the rim even around the corners.
    face.GetComponent<Packs::RectTransform>()->SetSizeDelta({-12, -12});
    Packs::UiBuilder::Panel(face, s.panelRaised, s.cornerRadius - 6).SetRaycastTarget(false);

    Packs::Node& preview =
        Packs::UiBuilder::Rect(node, "Preview", {0.5f, 1}, {0, -24}, {kPreviewSize, kPreviewSize});
    auto& back = Packs::UiBuilder::Panel(preview, Color::FromHex(0x0E111C), 14);
    back.SetRaycastTarget(false);
    if (kind == Kind::Background) {
        // Twelve strips of 176 / 12, about 14.7 units, stacked from the top down. Each is drawn
        // half a unit taller than its step, so neighbours overlap and no seam shows between them.
        // They stay black until PaintBackground runs.
        const float band = kPreviewSize / kGradientBands;
        for (int i = 0; i < kGradientBands; ++i) {
            Packs::Node& strip =
                Packs::UiBuilder::Rect(preview, "Band" + std::to_string(i), {0.5f, 1},
                                       {0, -band * static_cast<float>(i)}, {kPreviewSize, band + 0.5f});
            strip.AddComponent<Packs::Image>(Packs::Shape::Rect(), Color::Black()).SetRaycastTarget(false);
        }
    } else {
        // Nine cells; their gaps show the preview's back (the border colour on the border page).
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // A cell is 6 units smaller than its slot, which leaves gaps of 6 between cells
                // and a rim of 3 around the board.
                Packs::Node& cell =
                    Packs::UiBuilder::Rect(preview, "Cell" + std::to_string(row * 3 + column), {0.5f, 0.5f},
                                           CellCentre(column, row), {kCell - 6, kCell - 6});
                cell.AddComponent<Packs::Image>(Packs::Shape::RoundedRect(6), Color::FromHex(0x1A1F33))
                    .SetRaycastTarget(false);
            }
        }
    }
    if (kind == Kind::Dots) {
        for (int pair = 0; pair < 3; ++pair) {
            // Each pair takes one row. The line is centred on the middle column and two cells
            // long, so it runs from the centre of column 0 to the centre of column 2, where the
            // dots are placed.
            Packs::Node& band = Packs::UiBuilder::Rect(preview, "Line" + std::to_string(pair), {0.5f, 0.5f},
                                                       CellCentre(1, pair), {kCell * 2, kCell * 0.3f});
            band.AddComponent<Packs::Image>(Packs::Shape::RoundedRect(kCell * 0.15f), Color::White())
                .SetRaycastTarget(false);
            for (int end = 0; end < 2; ++end) {
                // Dots are numbered pair * 2 + end, so pair 1 owns Dot2 and Dot3. PaintDots
                // rebuilds the same number to find them.
                Packs::Node& dot =
                    Packs::UiBuilder::Rect(preview, "Dot" + std::to_string(pair * 2 + end), {0.5f, 0.5f},
                                           CellCentre(end * 2, pair), {kCell * 0.72f, kCell * 0.72f});
                dot.AddComponent<Packs::Image>(Packs::Shape::Circle(), Color::White())
                    .SetRaycastTarget(false);
                Packs::Node& ring = Packs::UiBuilder::Fill(dot, "Ring");
                ring.AddComponent<Packs::Image>(Packs::Shape::Ring(5), Color::White())
                    .SetRaycastTarget(false);
                Packs::Node& label = Packs::UiBuilder::Fill(dot, "Label");
                label.AddComponent<Packs::Text>("", kCell * 0.42f, Color::White()).SetRaycastTarget(false);
            }
        }
    }
    auto& name = Packs::UiBuilder::Label(node, "Name", {0.5f, 0}, {0, 10}, {kTileWidth - 20, 56}, "",
                                         s.smallSize - 2, s.text);
    name.SetRaycastTarget(false);
}

// Sets colours, texts and the visibility of rings and labels on every call, so a reused tile keeps
// nothing from the theme it showed before.
void ThemeItemBuilder::PaintDots(Packs::Node& tile, const DotTheme& theme, const Packs::UiStyle& /*style*/) {
    const DotThemeType kind = theme.dotThemeType;
    const bool ring = kind == DotThemeType::Border || kind == DotThemeType::LetterBorder ||
                      kind == DotThemeType::NumberBorder || kind == DotThemeType::BiaBorder ||
                      kind == DotThemeType::emojiBorder || kind == DotThemeType::Neon;
    const bool letter = kind == DotThemeType::LetterNoneBorder || kind == DotThemeType::LetterBorder;
    const bool number = kind == DotThemeType::NumberNoneBorder || kind == DotThemeType::NumberBorder;
    const bool neon = kind == DotThemeType::Neon;
    for (int pair = 0; pair < 3; ++pair) {
        const Color color = theme.color(pair);
        // Neon moves the pair's colour from the body to the ring: the body takes the preview's
        // dark back colour, the ring the pair's colour, and the line is slightly see-through.
        // Other kinds fill the body with the pair's colour and give the ring the theme's border
        // colour.
        if (Packs::Image* line = ImageAt(tile, "Preview/Line" + std::to_string(pair))) {
            line->SetColor(neon ? color.WithAlpha(0.8f) : color);
        }
        for (int end = 0; end < 2; ++end) {
            const std::string dot = "Preview/Dot" + std::to_string(pair * 2 + end);
            if (Packs::Image* body = ImageAt(tile, dot))
                body->SetColor(neon ? Color::FromHex(0x0E111C) : color);
            if (Packs::Node* ringNode = tile.Find(dot + "/Ring")) {
                ringNode->SetActive(ring);
                if (auto* image = ringNode->GetComponent<Packs::Image>()) {
                    image->SetColor(neon ? color : theme.colorBorder);
                }
            }
            if (Packs::Node* labelNode = tile.Find(dot + "/Label")) {
                auto* text = labelNode->GetComponent<Packs::Text>();
                labelNode->SetActive(letter || number);
                // Pairs 0, 1 and 2 read A, B, C or 1, 2, 3. A kind with neither still gets a
                // number written, but its label is hidden.
                if (text) {
                    text->SetText(letter ? std::string(1, static_cast<char>('A' + pair))
                                         : std::to_string(pair + 1));
                    // Dark on light colours, light on dark ones.
                    const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
                    // Yellow (1, 1, 0) has a luma of 0.886 and gets dark text; pure red, at 0.299,
                    // gets white.
                    text->SetColor(luma > 0.6f ? Color::FromHex(0x161A26) : Color::White());
                }
            }
        }
    }
}

// Colours only the back of the preview, which shows through the gaps between the cells and so
// looks like their borders.
void ThemeItemBuilder::PaintBorder(Packs::Node& tile, Color color, const Packs::UiStyle& /*style*/) {
    if (Packs::Image* back = ImageAt(tile, "Preview")) back->SetColor(color);
}

void ThemeItemBuilder::PaintBackground(Packs::Node& tile, const BackgroundPicture* picture,
                                       Color defaultColor) {
    for (int i = 0; i < kGradientBands; ++i) {
        Packs::Image* band = ImageAt(tile, "Preview/Band" + std::to_string(i));
        if (!band) continue;
        if (!picture) {
            band->SetColor(defaultColor);
            continue;
        }
        // Runs from 0 at the top band to 1 at the bottom one, so band 11 of 12 gets exactly the
        // end colour. The check avoids dividing by zero if the count is ever 1.
        const float k = kGradientBands > 1 ? static_cast<float>(i) / (kGradientBands - 1) : 0.0f;
        const Color a = picture->top;
        // Any kind other than Gradient uses the top colour at both ends, so the blend below yields
        // one flat colour. The result is opaque whatever the picture's alpha.
        const Color b = picture->kind == BackgroundPicture::Kind::Gradient ? picture->bottom : picture->top;
        band->SetColor({a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, 1.0f});
    }
}

void ThemeItemBuilder::SetName(Packs::Node& tile, const std::string& name) {
    if (Packs::Node* node = tile.Find("Name")) {
        if (auto* text = node->GetComponent<Packs::Text>()) text->SetText(name);
    }
}

}  // namespace GameComponents
