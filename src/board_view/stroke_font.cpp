/*
 * Turns text into mesh geometry made of thick line pieces. A fixed table holds each glyph's
 * polylines with y pointing up; AddText looks up one glyph per character, scales and shifts its
 * points, and passes discs and bars to ShapeMesh. TextWidth supplies the left edge and uses the
 * same advance as the drawing, so the two must change together. Geometry is appended to the
 * caller's mesh, and the only state kept is the table, built on first use.
 */
#include "board_view/stroke_font.h"

#include <array>
#include <cctype>

#include "board_view/shape_mesh.h"

namespace GameComponents {

using Packs::Vector2;
using Strokes = std::vector<std::vector<Vector2>>;

namespace {

// Dividing a label's height by this gives the scale from design units to label units: a label 3
// units high is drawn at 0.5. Glyph points must stay on the 4 x 6 grid, or the label is no longer
// centred.
constexpr float kDesignHeight = 6.0f;
constexpr float kDesignWidth = 4.0f;
constexpr float kAdvance = 5.2f;  // glyph width plus spacing, in design units

// The nesting is strokes, then points: each inner list is one line drawn without lifting the pen.
// A closed outline must repeat its first point at the end, because nothing joins the last point
// back to the first.
Strokes Make(std::initializer_list<std::initializer_list<std::pair<float, float>>> strokes) {
    Strokes out;
    for (const auto& s : strokes) {
        std::vector<Vector2> line;
        for (const auto& [x, y] : s) line.emplace_back(x, y);
        out.push_back(std::move(line));
    }
    return out;
}

const std::array<Strokes, 128>& Table() {
    // The lambda runs on the first call only, and the table then lives until the program ends, so
    // the references Glyph hands out stay valid. Slots left unassigned stay empty, which is why an
    // unsupported character draws nothing.
    static const std::array<Strokes, 128> table = [] {
        std::array<Strokes, 128> t;
        // Digits.
        t['0'] = Make({{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}});
        t['1'] = Make({{{1, 5}, {2, 6}, {2, 0}}, {{1, 0}, {3, 0}}});
        t['2'] = Make({{{0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 4}, {0, 0}, {4, 0}}});
        t['3'] = Make({{{0, 6}, {4, 6}, {2, 3.5f}, {3, 3.5f}, {4, 2.5f}, {4, 1}, {3, 0}, {1, 0}, {0, 1}}});
        t['4'] = Make({{{3, 0}, {3, 6}, {0, 2}, {4, 2}}});
        t['5'] = Make({{{4, 6}, {0, 6}, {0, 3.5f}, {3, 3.5f}, {4, 2.5f}, {4, 1}, {3, 0}, {0, 0}}});
        t['6'] = Make({{{3.5f, 6},
                        {1.5f, 6},
                        {0, 4.5f},
                        {0, 1},
                        {1, 0},
                        {3, 0},
                        {4, 1},
                        {4, 2.5f},
                        {3, 3.5f},
                        {0, 3.5f}}});
        t['7'] = Make({{{0, 6}, {4, 6}, {1.5f, 0}}});
        // A single stroke makes both loops: from the left end of the waist over the top to its
        // right end, back across the waist, then round the bottom to the right end again.
        t['8'] = Make({{{1, 3.2f},
                        {0, 4.2f},
                        {0, 5},
                        {1, 6},
                        {3, 6},
                        {4, 5},
                        {4, 4.2f},
                        {3, 3.2f},
                        {1, 3.2f},
                        {0, 2.2f},
                        {0, 1},
                        {1, 0},
                        {3, 0},
                        {4, 1},
                        {4, 2.2f},
                        {3, 3.2f}}});
        t['9'] = Make({{{4, 2.5f},
                        {1, 2.5f},
                        {0, 3.5f},
                        {0, 5},
                        {1, 6},
                        {3, 6},
                        {4, 5},
                        {4, 1.5f},
                        {2.5f, 0},
                        {0.5f, 0}}});
        // Letters.
        t['A'] = Make({{{0, 0}, {2, 6}, {4, 0}}, {{0.8f, 2.4f}, {3.2f, 2.4f}}});
        t['B'] = Make({{{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3.2f}, {0, 3.2f}},
                       {{3, 3.2f}, {4, 2.2f}, {4, 1}, {3, 0}, {0, 0}}});
        t['C'] = Make({{{4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}, {3, 0}, {4, 1}}});
        t['D'] = Make({{{0, 0}, {0, 6}, {2.5f, 6}, {4, 4.5f}, {4, 1.5f}, {2.5f, 0}, {0, 0}}});
        t['E'] = Make({{{4, 6}, {0, 6}, {0, 0}, {4, 0}}, {{0, 3}, {3, 3}}});
        t['F'] = Make({{{4, 6}, {0, 6}, {0, 0}}, {{0, 3}, {3, 3}}});
        t['G'] =
            Make({{{4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2.8f}, {2.2f, 2.8f}}});
        t['H'] = Make({{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}});
        t['I'] = Make({{{1, 6}, {3, 6}}, {{2, 6}, {2, 0}}, {{1, 0}, {3, 0}}});
        t['J'] = Make({{{1.5f, 6}, {4, 6}, {4, 1}, {3, 0}, {1, 0}, {0, 1}}});
        t['K'] = Make({{{0, 0}, {0, 6}}, {{4, 6}, {0, 2.5f}}, {{1.4f, 3.6f}, {4, 0}}});
        t['L'] = Make({{{0, 6}, {0, 0}, {4, 0}}});
        t['M'] = Make({{{0, 0}, {0, 6}, {2, 3}, {4, 6}, {4, 0}}});
        t['N'] = Make({{{0, 0}, {0, 6}, {4, 0}, {4, 6}}});
        // Same points as the digit 0, so the two look identical in a label.
        t['O'] = Make({{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}});
        t['P'] = Make({{{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 3.8f}, {3, 2.8f}, {0, 2.8f}}});
        t['Q'] = Make({{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}},
                       {{2.6f, 1.4f}, {4, 0}}});
        t['R'] =
            Make({{{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 3.8f}, {3, 2.8f}, {0, 2.8f}}, {{2, 2.8f}, {4, 0}}});
        t['S'] = Make({{{4, 5},
                        {3, 6},
                        {1, 6},
                        {0, 5},
                        {0, 4},
                        {1, 3},
                        {3, 3},
                        {4, 2},
                        {4, 1},
                        {3, 0},
                        {1, 0},
                        {0, 1}}});
        t['T'] = Make({{{0, 6}, {4, 6}}, {{2, 6}, {2, 0}}});
        t['U'] = Make({{{0, 6}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 6}}});
        t['V'] = Make({{{0, 6}, {2, 0}, {4, 6}}});
        t['W'] = Make({{{0, 6}, {1, 0}, {2, 4}, {3, 0}, {4, 6}}});
        t['X'] = Make({{{0, 0}, {4, 6}}, {{0, 6}, {4, 0}}});
        t['Y'] = Make({{{0, 6}, {2, 3}, {4, 6}}, {{2, 3}, {2, 0}}});
        t['Z'] = Make({{{0, 6}, {4, 6}, {0, 0}, {4, 0}}});
        return t;
    }();
    return table;
}

}  // namespace

const Strokes& StrokeFont::Glyph(char c) {
    static const Strokes none;
    // The inner cast matters because toupper is undefined for negative values other than EOF.
    // Lower case ends up on the upper-case glyphs, and the check below keeps larger byte values
    // from indexing past the table.
    const auto u = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c)));
    if (u >= 128) return none;
    return Table()[u];
}

float StrokeFont::TextWidth(std::string_view text, float height) {
    // size() - 1 is unsigned and would wrap to a huge number for empty text.
    if (text.empty()) return 0.0f;
    const float unit = height / kDesignHeight;
    // No gap follows the last character, so two characters at height 6 measure 5.2 + 4 = 9.2.
    return (kAdvance * static_cast<float>(text.size() - 1) + kDesignWidth) * unit;
}

void StrokeFont::AddText(MeshData& mesh, std::string_view text, float height, float strokeWidth) {
    const float unit = height / kDesignHeight;
    const float left = -TextWidth(text, height) * 0.5f;
    const float bottom = -height * 0.5f;
    // Labels are small on screen: a bar per piece and a 10-sided round at every point keep the
    // strokes smooth with few triangles.
    const float half = strokeWidth * 0.5f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // For two characters at height 6, left is -4.6, so the cells run from -4.6 to -0.6 and
        // from 0.6 to 4.6. The position depends on the index alone, so a character without a glyph
        // still takes a full advance.
        const float x0 = left + kAdvance * unit * static_cast<float>(i);
        for (const auto& stroke : Glyph(text[i])) {
            for (std::size_t k = 0; k < stroke.size(); ++k) {
                const Vector2 p{x0 + stroke[k].x * unit, bottom + stroke[k].y * unit};
                // The disc is as wide as the bars, so it rounds the stroke ends and fills the
                // notch where two bars meet at an angle; the bars therefore need no extension.
                // Strokes reach half a stroke width beyond the nominal label box.
                ShapeMesh::AddDisc(mesh, p, half, 10);
                if (k + 1 < stroke.size()) {
                    const Vector2 q{x0 + stroke[k + 1].x * unit, bottom + stroke[k + 1].y * unit};
                    ShapeMesh::AddSegment(mesh, p, q, strokeWidth, 0.0f);
                }
            }
        }
    }
    ShapeMesh::Finish(mesh);
}

}  // namespace GameComponents
