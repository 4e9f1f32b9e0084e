/*
 * Turns sprites and free polygons into vertices, triangle indices and batches held in memory,
 * without touching the graphics device. The sprite methods work out corners and texture
 * coordinates, then pass convex polygons to DrawConvex, which clips them and hands the rest to
 * Append. Append fans each polygon into triangles and either extends the last batch or opens a new
 * one. Batches refer to ranges of the shared index array, so the three arrays must be filled and
 * cleared together, and the order of calls is the order of the triangles.
 */
#include "platform/render/SpriteBatch.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Colours are blended as floats and rounded back to bytes by Make, so a vertex cut several times
// is rounded each time.
SpriteVertex Lerp(const SpriteVertex& a, const SpriteVertex& b, float t) {
    return SpriteVertex::Make(a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
                              a.Colour() + (b.Colour() - a.Colour()) * t);
}

// Cuts a convex polygon to one side of an axis line (Sutherland-Hodgman, one edge at a time).
void ClipAgainst(std::vector<SpriteVertex>& poly, int axis, float limit, bool keepBelow) {
    if (poly.empty()) return;
    std::vector<SpriteVertex> out;
    // Cutting a convex polygon with one line adds at most one corner, so this reserve avoids
    // reallocation.
    out.reserve(poly.size() + 2);
    auto inside = [&](const SpriteVertex& v) {
        // A point exactly on the limit counts as inside for both directions, so an edge lying
        // along the clip border is kept.
        return keepBelow ? v.position[axis] <= limit : v.position[axis] >= limit;
    };
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const auto& cur = poly[i];
        const auto& next = poly[(i + 1) % poly.size()];
        const bool a = inside(cur);
        const bool b = inside(next);
        if (a) out.push_back(cur);
        if (a != b) {
            // One end is inside and the other is not, so their coordinates differ and the divisor
            // is not zero. An edge from 0 to 10 cut at 4 gives t = 0.4.
            const float t = (limit - cur.position[axis]) / (next.position[axis] - cur.position[axis]);
            out.push_back(Lerp(cur, next, t));
        }
    }
    poly = std::move(out);
}

// Maps a point of the rect to the matching point of the sprite's texture area. A rect with no
// width or height uses the left or bottom texture edge instead of dividing by zero.
glm::vec2 UvAt(const Sprite& sprite, const Rect& rect, glm::vec2 p) {
    const glm::vec2 size = rect.Size();
    const glm::vec2 f{size.x != 0.0f ? (p.x - rect.min.x) / size.x : 0.0f,
                      size.y != 0.0f ? (p.y - rect.min.y) / size.y : 0.0f};
    return {sprite.uv.x + (sprite.uv.z - sprite.uv.x) * f.x, sprite.uv.y + (sprite.uv.w - sprite.uv.y) * f.y};
}

// The point where a ray from the centre leaves the rect. The angle (radians, 0 = right, counter-
// clockwise) is measured as if the rect were square, so corners always lie on the diagonals and a
// fill of one half looks like a half whatever the picture's shape.
glm::vec2 EdgePoint(const Rect& rect, float angle) {
    const glm::vec2 c = (rect.min + rect.max) * 0.5f;
    const glm::vec2 h = rect.Size() * 0.5f;
    const glm::vec2 d{std::cos(angle), std::sin(angle)};
    // Scales the direction until its larger component is 1, which puts it on the border of a
    // square. At 45 degrees both components are about 0.707, so t is about 1.414 and the result is
    // the rect's corner. The two are never both near zero, so the division holds.
    const float t = 1.0f / std::max(std::fabs(d.x), std::fabs(d.y));
    return c + d * t * h;
}

}  // namespace

SpriteVertex SpriteVertex::Make(glm::vec3 position, glm::vec2 uv, glm::vec4 colour) {
    SpriteVertex v;
    v.position = position;
    v.uv = uv;
    // Clamping keeps the later cast within a byte, and adding 0.5 rounds instead of truncating:
    // 0.5 becomes 128 and 1.0 becomes 255.
    const glm::vec4 c = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
    for (int i = 0; i < 4; ++i) v.colour[i] = static_cast<std::uint8_t>(c[i]);
    return v;
}

glm::vec4 SpriteVertex::Colour() const { return glm::vec4(colour[0], colour[1], colour[2], colour[3]) / 255.0f; }

Rect Rect::Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

void SpriteBatch::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void SpriteBatch::Append(const Texture* texture, const Material* material, std::span<const SpriteVertex> polygon) {
    // Clipping can leave fewer than three corners. Returning before a batch is opened avoids
    // batches with no indices.
    if (polygon.size() < 3) return;
    // Only the last batch is compared, because joining an earlier one would change the drawing
    // order. Textures A, B, A therefore give three batches.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().material != material) {
        batches_.push_back({material, texture, static_cast<std::uint32_t>(indices_.size()), 0});
    }
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), polygon.begin(), polygon.end());
    // Indices count from the start of the whole vertex array, not of the batch. Four corners at
    // base 8 give the triangles 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i)
        indices_.insert(indices_.end(), {base, base + i, base + i + 1});
    batches_.back().indexCount = static_cast<std::uint32_t>(indices_.size()) - batches_.back().firstIndex;
}

void SpriteBatch::DrawConvex(const Texture* texture, const Material* material, std::span<const SpriteVertex> polygon,
                             const Rect* clip) {
    if (!clip) {
        Append(texture, material, polygon);
        return;
    }
    bool allInside = true;
    // Left, right, below, above. A polygon is rejected early only when all its corners lie beyond
    // the same side; one that passes a clip corner diagonally goes on to the cuts below.
    bool allOutside[4] = {true, true, true, true};
    for (const auto& v : polygon) {
        const glm::vec2 p(v.position);
        allInside = allInside && clip->Contains(p);
        allOutside[0] = allOutside[0] && p.x < clip->min.x;
        allOutside[1] = allOutside[1] && p.x > clip->max.x;
        allOutside[2] = allOutside[2] && p.y < clip->min.y;
        allOutside[3] = allOutside[3] && p.y > clip->max.y;
    }
    if (allOutside[0] || allOutside[1] || allOutside[2] || allOutside[3] || clip->IsEmpty()) return;
    if (allInside) {
        Append(texture, material, polygon);
        return;
    }
    std::vector<SpriteVertex> poly(polygon.begin(), polygon.end());
    // Each cut works on the result of the one before and may add a corner, so a quad can end with
    // up to eight.
    ClipAgainst(poly, 0, clip->min.x, false);
    ClipAgainst(poly, 0, clip->max.x, true);
    ClipAgainst(poly, 1, clip->min.y, false);
    ClipAgainst(poly, 1, clip->max.y, true);
    Append(texture, material, poly);
}

void SpriteBatch::DrawQuad(const Texture* texture, const Material* material, const SpriteVertex (&corners)[4],
                           const Rect* clip) {
    DrawConvex(texture, material, std::span<const SpriteVertex>(corners, 4), clip);
}

void SpriteBatch::DrawSimple(const Sprite& sprite, const Rect& rect, glm::vec4 colour, const Material* material,
                             const Rect* clip, float z) {
    const SpriteVertex q[4] = {
        SpriteVertex::Make({rect.min.x, rect.min.y, z}, {sprite.uv.x, sprite.uv.y}, colour),
        SpriteVertex::Make({rect.max.x, rect.min.y, z}, {sprite.uv.z, sprite.uv.y}, colour),
        SpriteVertex::Make({rect.max.x, rect.max.y, z}, {sprite.uv.z, sprite.uv.w}, colour),
        SpriteVertex::Make({rect.min.x, rect.max.y, z}, {sprite.uv.x, sprite.uv.w}, colour),
    };
    DrawQuad(sprite.texture.get(), material, q, clip);
}

void SpriteBatch::DrawSliced(const Sprite& sprite, const Rect& rect, glm::vec4 colour, float borderScale,
                             const Material* material, const Rect* clip, bool fillCentre, float z) {
    // Besides the case without borders, this keeps the divisions by the sprite's size below from
    // meeting zero.
    if (!sprite.HasBorder() || sprite.size.x <= 0.0f || sprite.size.y <= 0.0f) {
        DrawSimple(sprite, rect, colour, material, clip, z);
        return;
    }
    // Borders in the batch's units; a rect too small for them shrinks them in proportion.
    glm::vec4 b = sprite.border * borderScale;
    const glm::vec2 size = rect.Size();
    // Borders of 30 and 30 in a rect 40 wide give 40 / 60, so each shrinks to 20 and the middle
    // column vanishes. Unscaled, the columns would overlap.
    const float sx = b.x + b.z > size.x && b.x + b.z > 0.0f ? size.x / (b.x + b.z) : 1.0f;
    const float sy = b.y + b.w > size.y && b.y + b.w > 0.0f ? size.y / (b.y + b.w) : 1.0f;
    b.x *= sx;
    b.z *= sx;
    b.y *= sy;
    b.w *= sy;
    const float xs[4] = {rect.min.x, rect.min.x + b.x, rect.max.x - b.z, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + b.y, rect.max.y - b.w, rect.max.y};
    const glm::vec4 uv = sprite.uv;
    // Texture distance per sprite pixel; dv is negative when v runs downwards in the picture,
    // which keeps the sums below right. They use the unscaled borders, so a shrunken corner still
    // shows its whole part of the picture.
    const float du = (uv.z - uv.x) / sprite.size.x;
    const float dv = (uv.w - uv.y) / sprite.size.y;
    const float us[4] = {uv.x, uv.x + sprite.border.x * du, uv.z - sprite.border.z * du, uv.z};
    const float vs[4] = {uv.y, uv.y + sprite.border.y * dv, uv.w - sprite.border.w * dv, uv.w};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCentre) continue;
            // Drops cells with no area, such as those of a missing border or a centre squeezed
            // out.
            if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) continue;
            const SpriteVertex q[4] = {
                SpriteVertex::Make({xs[i], ys[j], z}, {us[i], vs[j]}, colour),
                SpriteVertex::Make({xs[i + 1], ys[j], z}, {us[i + 1], vs[j]}, colour),
                SpriteVertex::Make({xs[i + 1], ys[j + 1], z}, {us[i + 1], vs[j + 1]}, colour),
                SpriteVertex::Make({xs[i], ys[j + 1], z}, {us[i], vs[j + 1]}, colour),
            };
            DrawQuad(sprite.texture.get(), material, q, clip);
        }
    }
}

void SpriteBatch::DrawFilled(const Sprite& sprite, const Rect& rect, const FillSettings& fill, glm::vec4 colour,
                             const Material* material, const Rect* clip, float z) {
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    if (fill.method != FillMethod::Radial360) {
        // Only the geometry shrinks; UvAt still measures against the full rect, so the picture is
        // uncovered rather than squashed. A rect from 0 to 200 with amount 0.25 and origin 0 ends
        // at 50.
        Rect part = rect;
        const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
        const float extent = rect.Size()[axis] * amount;
        if (fill.origin == 0) part.max[axis] = rect.min[axis] + extent;
        else
            part.min[axis] = rect.max[axis] - extent;
        const glm::vec2 corners[4] = {part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}};
        SpriteVertex q[4];
        for (int i = 0; i < 4; ++i) q[i] = SpriteVertex::Make({corners[i], z}, UvAt(sprite, rect, corners[i]), colour);
        DrawQuad(sprite.texture.get(), material, q, clip);
        return;
    }
    if (amount >= 1.0f) {
        DrawSimple(sprite, rect, colour, material, clip, z);
        return;
    }
    // The sector from the origin's direction, swept by the amount; fanned from the centre.
    constexpr float kHalfPi = 1.5707963f;
    // Bottom, right, top and left in radians, matching origins 0 to 3.
    const float starts[4] = {-kHalfPi, 0.0f, kHalfPi, 2.0f * kHalfPi};
    const float start = starts[std::clamp(fill.origin, 0, 3)];
    const float sweep = amount * 4.0f * kHalfPi * (fill.clockwise ? -1.0f : 1.0f);
    const glm::vec2 centre = (rect.min + rect.max) * 0.5f;
    std::vector<glm::vec2> edge;
    edge.push_back(EdgePoint(rect, start));
    // Corners lie at the angles of the rect's diagonals; step through those the sweep passes.
    const float diag = 0.5f * kHalfPi;
    const float cornerAngles[4] = {diag, 2.0f * kHalfPi - diag, 2.0f * kHalfPi + diag, 4.0f * kHalfPi - diag};
    std::vector<float> passed;
    // The corner angles lie within one turn from 0, while the sweep may run below 0 or past a full
    // turn, so each corner is also tried shifted by whole turns. From the bottom (-90 degrees),
    // clockwise by one half, the corner at 225 degrees matches as -135, 45 degrees into the sweep.
    for (int turn = -2; turn <= 2; ++turn) {
        for (float c : cornerAngles) {
            const float a = c + static_cast<float>(turn) * 4.0f * kHalfPi;
            const float rel = (a - start) * (fill.clockwise ? -1.0f : 1.0f);
            if (rel > 0.0f && rel < std::fabs(sweep)) passed.push_back(rel);
        }
    }
    // The loops find corners by angle, which is not the order a clockwise sweep meets them; the
    // fan needs sweep order.
    std::sort(passed.begin(), passed.end());
    for (float rel : passed) edge.push_back(EdgePoint(rect, start + rel * (fill.clockwise ? -1.0f : 1.0f)));
    edge.push_back(EdgePoint(rect, start + sweep));
    const SpriteVertex c = SpriteVertex::Make({centre, z}, UvAt(sprite, rect, centre), colour);
    // Each triangle is drawn on its own because a sector of more than half a turn is not convex,
    // as DrawConvex requires.
    for (std::size_t i = 0; i + 1 < edge.size(); ++i) {
        const SpriteVertex tri[3] = {c, SpriteVertex::Make({edge[i], z}, UvAt(sprite, rect, edge[i]), colour),
                                     SpriteVertex::Make({edge[i + 1], z}, UvAt(sprite, rect, edge[i + 1]), colour)};
        DrawConvex(sprite.texture.get(), material, tri, clip);
    }
}

}  // namespace platform
