/*
 * Turns meshes, shapes and text into triangles and text commands on the context's DrawList. The
 * Add methods first combine worldToPixels with the node's transform, so outlines are already in
 * pixels when they are softened and the soft edge keeps its width at any zoom. Round and rounded
 * shapes fill the shared scratch outlines and pass them to FeatheredFan or FeatheredBand, which
 * open a geometry command and then append without further checks. Meshes go triangle by triangle,
 * and untextured ones are softened afterwards by FeatherOutline.
 */
#include "engine/draw_context.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace Packs {

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kFeather = 0.5f;  // half the soft edge, in pixels

Color Tint(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Unit circle points for a segment count, computed once.
const std::vector<Vector2>& UnitCircle(int segments) {
    // The slot number is the segment count, hence 161 slots for counts up to 160. The outer vector
    // is never resized and a filled slot never changes, so returned references stay valid.
    static std::vector<std::vector<Vector2>> tables(161);
    auto& t = tables[static_cast<std::size_t>(std::clamp(segments, 3, 160))];
    if (t.empty()) {
        const int n = std::clamp(segments, 3, 160);
        t.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            // The first point is (1, 0) and the angle grows towards +y: n = 4 gives (1, 0), (0,
            // 1), (-1, 0), (0, -1). The closing point is not stored, so users wrap round to index
            // 0.
            const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
            t[static_cast<std::size_t>(i)] = {std::cos(a), std::sin(a)};
        }
    }
    return t;
}

// A zero vector stays zero instead of dividing by zero; as a normal it simply gives no soft edge
// at that point.
Vector2 Normalised(Vector2 v) {
    const float len = v.Length();
    return len > 0 ? v / len : Vector2{0, 0};
}

// A filled convex outline (pixels) with a soft one-pixel edge; `normals` point outwards.
void FeatheredFan(DrawContext& ctx, Vector2 centre, const std::vector<Vector2>& outline,
                  const std::vector<Vector2>& normals, Color color) {
    auto& l = ctx.list;
    const Color clear = color.WithAlpha(0);
    const auto n = static_cast<std::uint32_t>(outline.size());
    std::uint32_t c = 0;
    // The vertices are the centre, then an inner and an outer one per outline point. With c = 10,
    // point 0 owns 11 and 12, and point 3 owns 17 and 18. The pointer dies at the next append, so
    // they are filled straight away.
    DrawVertex* v = l.AppendVertices(1 + 2 * static_cast<std::size_t>(n), c);
    v[0] = {centre, color, {}};
    for (std::uint32_t i = 0; i < n; ++i) {
        v[1 + 2 * i] = {outline[i] - normals[i] * kFeather, color, {}};
        v[2 + 2 * i] = {outline[i] + normals[i] * kFeather, clear, {}};
    }
    const std::uint32_t first = c + 1;
    // Must come before AppendTriangles, which adds its count to whatever command is last.
    l.BeginGeometry(std::string(), ctx.clip);
    // Three triangles per outline point: one wedge from the centre to the solid edge, and two for
    // the fading quad outside it.
    std::uint32_t* idx = l.AppendTriangles(3 * static_cast<std::size_t>(n));
    for (std::uint32_t i = 0; i < n; ++i) {
        const auto in0 = first + 2 * i, out0 = in0 + 1;
        const auto in1 = first + 2 * (i + 1 == n ? 0 : i + 1), out1 = in1 + 1;
        *idx++ = c, *idx++ = in0, *idx++ = in1;
        *idx++ = in0, *idx++ = out0, *idx++ = out1;
        *idx++ = in0, *idx++ = out1, *idx++ = in1;
    }
}

// A band between two outlines of the same point count (pixels), soft on both edges.
void FeatheredBand(DrawContext& ctx, const std::vector<Vector2>& outer, const std::vector<Vector2>& inner,
                   const std::vector<Vector2>& normals, Color color) {
    auto& l = ctx.list;
    const Color clear = color.WithAlpha(0);
    const auto n = static_cast<std::uint32_t>(outer.size());
    const auto first = static_cast<std::uint32_t>(l.Vertices().size());
    for (std::uint32_t i = 0; i < n; ++i) {
        // Four vertices run across the band at each point: clear, solid, solid, clear. Joined to
        // the next point they make three quads: outer fade, body, inner fade. A 32-point ring
        // takes 128 vertices and 192 triangles.
        l.AddVertex(outer[i] + normals[i] * kFeather, clear);  // 0
        l.AddVertex(outer[i] - normals[i] * kFeather, color);  // 1
        l.AddVertex(inner[i] + normals[i] * kFeather, color);  // 2
        l.AddVertex(inner[i] - normals[i] * kFeather, clear);  // 3
    }
    l.BeginGeometry(std::string(), ctx.clip);
    for (std::uint32_t i = 0; i < n; ++i) {
        const auto a = first + 4 * i, b = first + 4 * ((i + 1) % n);
        for (std::uint32_t k = 0; k < 3; ++k) {
            l.PushTriangle(a + k, b + k, b + k + 1);
            l.PushTriangle(a + k, b + k + 1, a + k + 1);
        }
    }
}

// Scratch outlines reused across shapes (the draw list is built on the main thread only).
struct Scratch {
    std::vector<Vector2> outer, inner, normals;
};
// The contents of the previous shape are still there, so a user resizes and overwrites, or clears,
// each buffer before reading it.
Scratch& Buffers() {
    static Scratch s;
    return s;
}
}  // namespace

// Counts how many triangles use each edge; an edge used once is on the outline. Triangles 0 1 2
// and 0 2 3 share edge 0-2, which leaves four outline edges. Edges match by vertex index, not
// position, so triangles with duplicated vertices along a seam count as separate there.
void DrawContext::FeatherOutline(std::size_t firstIndex) {
    const std::vector<std::uint32_t>& indices = list.Indices();
    const std::size_t end = indices.size();
    if (end <= firstIndex) return;
    // Edges by their two corners (smaller first), with the triangle's third corner and a count.
    struct EdgeUse {
        std::uint32_t a, b, third;
        int count;
    };
    std::unordered_map<std::uint64_t, EdgeUse> edges;
    edges.reserve((end - firstIndex) * 2);
    for (std::size_t i = firstIndex; i + 2 < end; i += 3) {
        const std::uint32_t t[3] = {indices[i], indices[i + 1], indices[i + 2]};
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t a = t[k], b = t[(k + 1) % 3], c = t[(k + 2) % 3];
            // The smaller index goes in the high half, so 5-2 and 2-5 give the same key.
            const std::uint64_t key = a < b ? (std::uint64_t{a} << 32 | b) : (std::uint64_t{b} << 32 | a);
            // A repeated edge keeps its first entry and only raises the count. For an edge with
            // count 1, third is therefore the corner of its only triangle.
            auto [it, added] = edges.try_emplace(key, EdgeUse{a, b, c, 0});
            ++it->second.count;
        }
    }
    std::vector<EdgeUse> outline;
    for (const auto& [key, use] : edges)
        if (use.count == 1) outline.push_back(use);
    if (outline.empty()) return;
    // A stable order (the map's is not), so that equal frames give equal lists.
    std::sort(outline.begin(), outline.end(),
              [](const EdgeUse& x, const EdgeUse& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });
    static const std::string noTexture;
    for (const EdgeUse& e : outline) {
        // Copies, not references: AddVertex below may reallocate the vertex storage while vb is
        // still needed.
        const DrawVertex va = list.Vertices()[e.a];
        const DrawVertex vb = list.Vertices()[e.b];
        const Vector2 inside = list.Vertices()[e.third].position;
        const Vector2 along = vb.position - va.position;
        if (along.Length() <= 1e-4f) continue;
        Vector2 normal = Normalised({-along.y, along.x});
        // Away from the triangle's third corner.
        if ((inside.x - va.position.x) * normal.x + (inside.y - va.position.y) * normal.y > 0)
            normal = normal * -1.0f;
        // A full pixel outwards, not half a pixel each way as in the fan, because the triangles
        // already drawn keep their solid corners on the edge itself.
        const Vector2 offset = normal * (2 * kFeather);
        const auto oa = list.AddVertex(va.position + offset, va.color.WithAlpha(0));
        const auto ob = list.AddVertex(vb.position + offset, vb.color.WithAlpha(0));
        list.AddTriangle(e.a, e.b, ob, noTexture, clip);
        list.AddTriangle(e.a, ob, oa, noTexture, clip);
    }
}

void DrawContext::AddMesh(const Mesh& mesh, const Affine2& world, Color tint, const std::string& texture) {
    if (mesh.indices.empty()) return;
    const Affine2 m = worldToPixels * world;
    // Mesh indices count from the mesh's own first vertex: with 100 vertices already listed, mesh
    // index 2 becomes 102.
    const auto base = static_cast<std::uint32_t>(list.Vertices().size());
    // Colours and texture coordinates are used only when there is one per vertex; otherwise the
    // tint alone, or a zero coordinate, is used.
    const bool colours = mesh.colors.size() == mesh.vertices.size();
    const bool uvs = mesh.uvs.size() == mesh.vertices.size();
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        list.AddVertex(m.Apply(mesh.vertices[i]), colours ? Tint(mesh.colors[i], tint) : tint,
                       uvs ? mesh.uvs[i] : Vector2{});
    }
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        list.AddTriangle(base + mesh.indices[i], base + mesh.indices[i + 1], base + mesh.indices[i + 2],
                         texture, clip);
    }
    // The division drops a leftover partial triangle just as the loop does: 7 indices added 6, so
    // the outline starts 6 back from the end.
    if (texture.empty()) FeatherOutline(list.Indices().size() - (mesh.indices.size() / 3) * 3);
}

void DrawContext::AddShape(const Shape& shape, const Rect& r, const Affine2& world, Color color) {
    if (color.a <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
    const Affine2 m = worldToPixels * world;
    const Vector2 pixelScale = m.Scale();
    const Vector2 c = r.Center();
    const float hx = r.width * 0.5f, hy = r.height * 0.5f;
    switch (shape.kind) {
        case ShapeKind::Rect:
        case ShapeKind::Picture: {
            const auto a = list.AddVertex(m.Apply({r.xMin(), r.yMin()}), color, {0, 1});
            const auto b = list.AddVertex(m.Apply({r.xMax(), r.yMin()}), color, {1, 1});
            const auto d = list.AddVertex(m.Apply({r.xMax(), r.yMax()}), color, {1, 0});
            const auto e = list.AddVertex(m.Apply({r.xMin(), r.yMax()}), color, {0, 0});
            // The conditional makes a temporary string in both cases, and binding it to the
            // reference keeps it alive until the block ends.
            const std::string& tex = shape.kind == ShapeKind::Picture ? shape.picture : std::string();
            list.AddTriangle(a, b, d, tex, clip);
            list.AddTriangle(a, d, e, tex, clip);
            return;
        }
        case ShapeKind::Circle:
        case ShapeKind::Ring:
        case ShapeKind::Hexagon:
        case ShapeKind::HexagonRing: {
            const bool hexagon = shape.kind == ShapeKind::Hexagon || shape.kind == ShapeKind::HexagonRing;
            // A hexagon is a six-point circle with its first corner towards local +x. Round shapes
            // choose their count from the larger radius in pixels, not local units.
            const int segs =
                hexagon ? 6 : MeshBuilder::SegmentsFor(std::max(hx * pixelScale.x, hy * pixelScale.y));
            const auto& unit = UnitCircle(segs);
            Scratch& b = Buffers();
            b.outer.resize(unit.size());
            b.normals.resize(unit.size());
            const Vector2 pc = m.Apply(c);
            // A round shape under a similarity transform keeps its normals: no square roots.
            const float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
            // Similar means equal radii, equally long transformed axes and a right angle between
            // them. Mirroring is allowed: a = 3, d = -3 with b = c = 0 passes, while a = 3, d = 2
            // fails and takes the direction from the centre instead.
            const bool similar = hx == hy && sx > 0 && std::abs(sx - sy) <= 1e-4f * sx &&
                                 std::abs(m.a * m.c + m.b * m.d) <= 1e-4f * sx * sx;
            for (std::size_t i = 0; i < unit.size(); ++i) {
                b.outer[i] = m.Apply({c.x + unit[i].x * hx, c.y + unit[i].y * hy});
                b.normals[i] = similar ? m.ApplyVector(unit[i]) / sx : Normalised(b.outer[i] - pc);
            }

            if (shape.kind == ShapeKind::Circle || shape.kind == ShapeKind::Hexagon) {
                FeatheredFan(*this, pc, b.outer, b.normals, color);
                return;
            }
            // Stops the inner outline from crossing the centre: half sizes 10 and 6 with thickness
            // 8 use 6, which leaves inner half sizes 4 and 0.
            const float t = std::clamp(shape.ringThickness, 0.0f, std::min(hx, hy));
            b.inner.resize(unit.size());
            for (std::size_t i = 0; i < unit.size(); ++i)
                b.inner[i] = m.Apply({c.x + unit[i].x * (hx - t), c.y + unit[i].y * (hy - t)});
            FeatheredBand(*this, b.outer, b.inner, b.normals, color);
            return;
        }
        case ShapeKind::RoundedRect: {
            const float rad = std::clamp(shape.cornerRadius, 0.0f, std::min(hx, hy));
            const int segs =
                std::max(2, MeshBuilder::SegmentsFor(rad * std::max(pixelScale.x, pixelScale.y)) / 4);
            // Four times the per-corner count makes every quarter turn start exactly on a table
            // entry.
            const auto& unit = UnitCircle(segs * 4);
            Scratch& b = Buffers();
            b.outer.clear();
            b.normals.clear();
            const Vector2 centres[4] = {{c.x + hx - rad, c.y + hy - rad},
                                        {c.x - hx + rad, c.y + hy - rad},
                                        {c.x - hx + rad, c.y - hy + rad},
                                        {c.x + hx - rad, c.y - hy + rad}};
            for (int corner = 0; corner < 4; ++corner) {
                const Vector2 pcorner = m.Apply(centres[corner]);
                // Both ends of the arc are included, so the straight sides come from joining one
                // corner's last point to the next corner's first. With segs = 2 there are 12
                // points, and the last one wraps from entry 8 to 0.
                for (int i = 0; i <= segs; ++i) {
                    const Vector2 u = unit[static_cast<std::size_t>((corner * segs + i) % (segs * 4))];
                    const Vector2 p = m.Apply({centres[corner].x + u.x * rad, centres[corner].y + u.y * rad});
                    b.outer.push_back(p);
                    // Outward normal in pixels: the corner's direction (a sharp corner when rad is 0).
                    Vector2 nrm = Normalised(p - pcorner);
                    // With no radius the point lies on its corner centre and the difference is
                    // zero, so the direction comes from the unit circle instead.
                    if (rad <= 0) nrm = Normalised(m.ApplyVector(u));
                    b.normals.push_back(nrm);
                }
            }
            FeatheredFan(*this, m.Apply(c), b.outer, b.normals, color);
            return;
        }
    }
}

void DrawContext::AddText(const std::string& text, const Rect& r, const Affine2& world, float fontSize,
                          TextAlign align, Color color, bool wrap) {
    if (text.empty() || color.a <= 0.0f) return;
    const Affine2 m = worldToPixels * world;
    const Vector2 p0 = m.Apply(r.Min()), p1 = m.Apply(r.Max());
    DrawCommand cmd;
    cmd.text = text;
    // A y flip swaps the corners, so they are put back in order: in a 600-pixel-high overlay,
    // local y 10 to 30 maps to 590 and 570, and the box runs from 570 to 590.
    cmd.box = Rect::MinMax({std::min(p0.x, p1.x), std::min(p0.y, p1.y)},
                           {std::max(p0.x, p1.x), std::max(p0.y, p1.y)});
    cmd.align = align;
    cmd.wrap = wrap;
    cmd.fontPixels = fontSize * m.Scale().y;
    // Text under a pixel high (a label scaled to nothing) has nothing to draw.
    if (cmd.fontPixels < 1.0f) return;
    cmd.color = color;
    cmd.clip = clip;
    list.AddText(std::move(cmd));
}

}  // namespace Packs
