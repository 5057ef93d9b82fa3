#include "engine/draw_context.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Packs {

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kFeather = 0.5f;  // half the soft edge, in pixels

Color Tint(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Unit normals pointing out of a closed, counter-clockwise-in-world (clockwise in pixels) outline.
std::vector<Vector2> OutlineNormals(const std::vector<Vector2>& pts, Vector2 inside) {
    const std::size_t n = pts.size();
    std::vector<Vector2> normals(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 prev = pts[(i + n - 1) % n], next = pts[(i + 1) % n];
        Vector2 t = next - prev;
        const float len = t.Length();
        Vector2 nrm = len > 0 ? Vector2{t.y / len, -t.x / len} : Vector2{0, 0};
        const Vector2 out = pts[i] - inside;
        if (nrm.x * out.x + nrm.y * out.y < 0) nrm = nrm * -1.0f;
        normals[i] = nrm;
    }
    return normals;
}

// A filled convex outline (pixels) with a soft one-pixel edge.
void FeatheredFan(DrawContext& ctx, Vector2 centre, const std::vector<Vector2>& outline, Color color) {
    auto& l = ctx.list;
    const auto normals = OutlineNormals(outline, centre);
    const Color clear = color.WithAlpha(0);
    const auto c = l.AddVertex(centre, color);
    const auto n = static_cast<std::uint32_t>(outline.size());
    const auto first = static_cast<std::uint32_t>(l.Vertices().size());
    for (std::uint32_t i = 0; i < n; ++i) {
        l.AddVertex(outline[i] - normals[i] * kFeather, color);
        l.AddVertex(outline[i] + normals[i] * kFeather, clear);
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        const auto in0 = first + 2 * i, out0 = in0 + 1;
        const auto in1 = first + 2 * ((i + 1) % n), out1 = in1 + 1;
        l.AddTriangle(c, in0, in1, {}, ctx.clip);
        l.AddTriangle(in0, out0, out1, {}, ctx.clip);
        l.AddTriangle(in0, out1, in1, {}, ctx.clip);
    }
}

// A band between two outlines of the same point count (pixels), soft on both edges.
void FeatheredBand(DrawContext& ctx, Vector2 centre, const std::vector<Vector2>& outer,
                   const std::vector<Vector2>& inner, Color color) {
    auto& l = ctx.list;
    const auto no = OutlineNormals(outer, centre);
    const auto ni = OutlineNormals(inner, centre);
    const Color clear = color.WithAlpha(0);
    const auto n = static_cast<std::uint32_t>(outer.size());
    const auto first = static_cast<std::uint32_t>(l.Vertices().size());
    for (std::uint32_t i = 0; i < n; ++i) {
        l.AddVertex(outer[i] + no[i] * kFeather, clear);  // 0
        l.AddVertex(outer[i] - no[i] * kFeather, color);  // 1
        l.AddVertex(inner[i] + ni[i] * kFeather, color);  // 2
        l.AddVertex(inner[i] - ni[i] * kFeather, clear);  // 3
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        const auto a = first + 4 * i, b = first + 4 * ((i + 1) % n);
        for (std::uint32_t k = 0; k < 3; ++k) {
            l.AddTriangle(a + k, b + k, b + k + 1, {}, ctx.clip);
            l.AddTriangle(a + k, b + k + 1, a + k + 1, {}, ctx.clip);
        }
    }
}
}  // namespace

void DrawContext::AddMesh(const Mesh& mesh, const Affine2& world, Color tint, const std::string& texture) {
    if (mesh.indices.empty()) return;
    const Affine2 m = worldToPixels * world;
    const auto base = static_cast<std::uint32_t>(list.Vertices().size());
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
            const std::string& tex = shape.kind == ShapeKind::Picture ? shape.picture : std::string();
            list.AddTriangle(a, b, d, tex, clip);
            list.AddTriangle(a, d, e, tex, clip);
            return;
        }
        case ShapeKind::Circle:
        case ShapeKind::Ring: {
            const int segs = MeshBuilder::SegmentsFor(std::max(hx * pixelScale.x, hy * pixelScale.y));
            std::vector<Vector2> outer(static_cast<std::size_t>(segs)), inner;
            for (int i = 0; i < segs; ++i) {
                const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segs);
                outer[static_cast<std::size_t>(i)] =
                    m.Apply({c.x + std::cos(a) * hx, c.y + std::sin(a) * hy});
            }
            if (shape.kind == ShapeKind::Circle) {
                FeatheredFan(*this, m.Apply(c), outer, color);
                return;
            }
            const float t = std::clamp(shape.ringThickness, 0.0f, std::min(hx, hy));
            inner.resize(outer.size());
            for (int i = 0; i < segs; ++i) {
                const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segs);
                inner[static_cast<std::size_t>(i)] =
                    m.Apply({c.x + std::cos(a) * (hx - t), c.y + std::sin(a) * (hy - t)});
            }
            FeatheredBand(*this, m.Apply(c), outer, inner, color);
            return;
        }
        case ShapeKind::RoundedRect: {
            const float rad = std::clamp(shape.cornerRadius, 0.0f, std::min(hx, hy));
            const int segs =
                std::max(2, MeshBuilder::SegmentsFor(rad * std::max(pixelScale.x, pixelScale.y)) / 4);
            std::vector<Vector2> outline;
            const Vector2 centres[4] = {{c.x + hx - rad, c.y + hy - rad},
                                        {c.x - hx + rad, c.y + hy - rad},
                                        {c.x - hx + rad, c.y - hy + rad},
                                        {c.x + hx - rad, c.y - hy + rad}};
            for (int corner = 0; corner < 4; ++corner) {
                for (int i = 0; i <= segs; ++i) {
                    const float a =
                        (static_cast<float>(corner) + static_cast<float>(i) / static_cast<float>(segs)) *
                        kTwoPi / 4;
                    outline.push_back(m.Apply(
                        {centres[corner].x + std::cos(a) * rad, centres[corner].y + std::sin(a) * rad}));
                }
            }
            FeatheredFan(*this, m.Apply(c), outline, color);
            return;
        }
    }
}

void DrawContext::AddText(const std::string& text, const Rect& r, const Affine2& world, float fontSize,
                          TextAlign align, Color color) {
    if (text.empty() || color.a <= 0.0f) return;
    const Affine2 m = worldToPixels * world;
    const Vector2 p0 = m.Apply(r.Min()), p1 = m.Apply(r.Max());
    DrawCommand cmd;
    cmd.text = text;
    cmd.box = Rect::MinMax({std::min(p0.x, p1.x), std::min(p0.y, p1.y)},
                           {std::max(p0.x, p1.x), std::max(p0.y, p1.y)});
    cmd.align = align;
    cmd.fontPixels = fontSize * m.Scale().y;
    cmd.color = color;
    cmd.clip = clip;
    list.AddText(std::move(cmd));
}

}  // namespace Packs
