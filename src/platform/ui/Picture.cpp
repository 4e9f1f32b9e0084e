/*
 * Turns a sprite, a render texture or a plain colour into quads for the canvas, and reports layout
 * sizes from the same sprite data. PopulateMesh chooses the way of drawing: a render texture wins
 * over everything else, then a missing sprite is dealt with, and only then does the type decide.
 * The drawing routines work in the rectangle's own units with y pointing up, and cut texture
 * coordinates in step with the geometry. Changing what is shown only marks the mesh dirty; the
 * quads are made when PopulateMesh runs.
 */
#include "platform/ui/Picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {
constexpr float ReferencePixelsPerUnit = 100.0f;
}  // namespace

void Picture::SetSprite(std::shared_ptr<const Sprite> sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    SetVerticesDirty();
    // The preferred size comes from the sprite, so a new sprite can move the layout as well as the
    // mesh.
    SetLayoutDirty();
}

// Marks only the vertices: the sizes reported to the layout depend on the sprite and not on this
// texture. There is no early return for an unchanged texture.
void Picture::SetRenderTexture(std::shared_ptr<const RenderTexture> texture, UIRect uvRect) {
    _renderTexture = std::move(texture);
    _uvRect = uvRect;
    SetVerticesDirty();
}

void Picture::SetFillAmount(float amount) { Set(_fillAmount, std::clamp(amount, 0.0f, 1.0f)); }

void Picture::SetNativeSize() {
    if (!_sprite) return;
    RectTransform& rect = GetRectTransform();
    // Bringing the anchors together makes the size delta the whole size, not an addition to a
    // stretched one.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(_sprite->size / PixelsPerUnit());
}

// A sprite of 200 pixels per unit gives 2, so 300 pixels of width become 150 canvas units. The
// lower limit keeps the result usable as a divisor.
float Picture::PixelsPerUnit() const {
    const float ppu = _sprite ? _sprite->pixelsPerUnit / ReferencePixelsPerUnit : 1.0f;
    return std::max(ppu, 1e-4f);
}

glm::vec4 Picture::BorderUnits() const {
    if (!_sprite) return glm::vec4(0.0f);
    // A border of 20 pixels at a ratio of 1 and a multiplier of 2 comes out as 10 units.
    return _sprite->border / (PixelsPerUnit() * std::max(_pixelsPerUnitMultiplier, 1e-4f));
}

float Picture::MinWidth() const {
    // A sliced picture asks for at least its left and right borders, the width below which
    // PopulateSliced has to shrink the corners.
    if (_type == Type::Sliced) {
        const glm::vec4 b = BorderUnits();
        return b.x + b.z;
    }
    return 0;
}

float Picture::PreferredWidth() const { return _sprite ? _sprite->size.x / PixelsPerUnit() : 0; }

float Picture::MinHeight() const {
    if (_type == Type::Sliced) {
        const glm::vec4 b = BorderUnits();
        return b.y + b.w;
    }
    return 0;
}

float Picture::PreferredHeight() const { return _sprite ? _sprite->size.y / PixelsPerUnit() : 0; }

UIQuad& Picture::AddQuad(MeshBuilder& mesh, const UIRect& rect, glm::vec2 uvMin, glm::vec2 uvMax) {
    UIQuad& quad = mesh.AddRect(rect, uvMin, uvMax, VertexColor(), _sprite ? _sprite->texture : nullptr);
    // The material is switched along with the texture.
    if (_renderTexture) {
        quad.material = UIMaterial::RenderTexture;
        quad.renderTexture = _renderTexture;
    }
    return quad;
}

void Picture::PopulateMesh(MeshBuilder& mesh) {
    const UIRect rect = GetRectTransform().GetRect();
    if (_renderTexture) {
        AddQuad(mesh, rect, _uvRect.Min(), _uvRect.Max());
        return;
    }
    if (!_sprite) {
        if (_type == Type::Filled) PopulateFilled(mesh, rect);
        else
            AddQuad(mesh, rect, {0, 0}, {1, 1});
        return;
    }
    switch (_type) {
        case Type::Simple: PopulateSimple(mesh, rect); break;
        case Type::Sliced:
            // Without borders there is nothing to slice, so one quad does the same job.
            if (_sprite->HasBorder()) PopulateSliced(mesh, rect);
            else
                PopulateSimple(mesh, rect);
            break;
        case Type::Filled: PopulateFilled(mesh, rect); break;
    }
}

// Reads the sprite without a null check; PopulateMesh calls it only when there is one.
void Picture::PopulateSimple(MeshBuilder& mesh, const UIRect& rect) {
    UIRect drawn = rect;
    // Proportions need positive sizes on both sides, as they are used as divisors; otherwise the
    // picture is stretched.
    if (_preserveAspect && _sprite->size.x > 0 && _sprite->size.y > 0 && rect.width > 0 && rect.height > 0) {
        const float spriteRatio = _sprite->size.x / _sprite->size.y;
        const float rectRatio = rect.width / rect.height;
        const glm::vec2 pivot = GetRectTransform().Pivot();
        if (spriteRatio > rectRatio) {
            const float height = rect.width / spriteRatio;
            // The pivot decides where the leftover room goes. A 200 by 100 sprite in a 100 by 100
            // rectangle is drawn 50 high, and a pivot of 0.5 moves it up by 25.
            drawn.y += (rect.height - height) * pivot.y;
            drawn.height = height;
        } else {
            const float width = rect.height * spriteRatio;
            drawn.x += (rect.width - width) * pivot.x;
            drawn.width = width;
        }
    }
    AddQuad(mesh, drawn, SpriteUvMin(*_sprite), SpriteUvMax(*_sprite));
}

void Picture::PopulateSliced(MeshBuilder& mesh, const UIRect& rect) {
    glm::vec4 border = BorderUnits();
    // A rectangle smaller than its borders shrinks them in proportion rather than turning them inside out.
    const float sumX = border.x + border.z;
    const float sumY = border.y + border.w;
    if (sumX > rect.width && sumX > 0) {
        // Left and right borders of 30 each in a width of 40 give a factor of 2/3, so both become
        // 20 and the middle column vanishes.
        const float k = rect.width / sumX;
        border.x *= k;
        border.z *= k;
    }
    if (sumY > rect.height && sumY > 0) {
        const float k = rect.height / sumY;
        border.y *= k;
        border.w *= k;
    }
    const glm::vec2 uvSize = SpriteUvMax(*_sprite) - SpriteUvMin(*_sprite);
    // Taken from the sprite's unscaled border, so a shrunken corner still shows its whole piece of
    // the texture.
    const glm::vec4 uvBorder =
        _sprite->border / glm::vec4(_sprite->size.x, _sprite->size.y, _sprite->size.x, _sprite->size.y);
    // Four cut lines per axis bound three columns and three rows, and the texture cuts below use
    // the same indices, so position and texture must keep the same order.
    const float xs[4] = {rect.x, rect.x + border.x, rect.XMax() - border.z, rect.XMax()};
    const float ys[4] = {rect.y, rect.y + border.y, rect.YMax() - border.w, rect.YMax()};
    const float us[4] = {SpriteUvMin(*_sprite).x, SpriteUvMin(*_sprite).x + uvBorder.x * uvSize.x,
                         SpriteUvMax(*_sprite).x - uvBorder.z * uvSize.x, SpriteUvMax(*_sprite).x};
    const float vs[4] = {SpriteUvMin(*_sprite).y, SpriteUvMin(*_sprite).y + uvBorder.y * uvSize.y,
                         SpriteUvMax(*_sprite).y - uvBorder.w * uvSize.y, SpriteUvMax(*_sprite).y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !_fillCenter) continue;
            const UIRect cell = UIRect::MinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            // Shrunken or missing borders leave cells without area, which need no quad.
            if (cell.width <= 0 || cell.height <= 0) continue;
            AddQuad(mesh, cell, {us[column], vs[row]}, {us[column + 1], vs[row + 1]});
        }
    }
}

void Picture::PopulateFilled(MeshBuilder& mesh, const UIRect& rect) {
    if (_fillAmount <= 0) return;
    if (_fillMethod == FillMethod::Radial360) {
        PopulateRadial(mesh, rect);
        return;
    }
    const glm::vec2 uvMin = _sprite ? SpriteUvMin(*_sprite) : glm::vec2(0.0f);
    const glm::vec2 uvMax = _sprite ? SpriteUvMax(*_sprite) : glm::vec2(1.0f);
    UIRect part = rect;
    glm::vec2 partUvMin = uvMin;
    glm::vec2 partUvMax = uvMax;
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    const float length = rect.Size()[axis] * _fillAmount;
    // Shortening the texture range by the same amount uncovers the picture instead of squashing
    // it. For a range of 0.2 to 0.6 and an amount of 0.25, a fill from the start shows 0.2 to 0.3,
    // and one from the far end 0.5 to 0.6.
    const float uvLength = (uvMax[axis] - uvMin[axis]) * _fillAmount;
    // Any origin other than 0 counts as the far edge, right or top.
    if (_fillOrigin == 0) {
        (axis == 0 ? part.width : part.height) = length;
        partUvMax[axis] = uvMin[axis] + uvLength;
    } else {
        if (axis == 0) {
            part.x = rect.XMax() - length;
            part.width = length;
        } else {
            part.y = rect.YMax() - length;
            part.height = length;
        }
        partUvMin[axis] = uvMax[axis] - uvLength;
    }
    AddQuad(mesh, part, partUvMin, partUvMax);
}

// Draws the sweep as a fan of triangles around the centre, built here without AddQuad;
// PopulateMesh has already dealt with render textures before any fill is reached.
void Picture::PopulateRadial(MeshBuilder& mesh, const UIRect& rect) {
    const glm::vec2 uvMin = _sprite ? SpriteUvMin(*_sprite) : glm::vec2(0.0f);
    const glm::vec2 uvMax = _sprite ? SpriteUvMax(*_sprite) : glm::vec2(1.0f);
    const glm::vec2 center = rect.Center();
    const glm::vec2 half = rect.Size() * 0.5f;
    // An empty rectangle would also make the texture lookup below divide by zero.
    if (half.x <= 0 || half.y <= 0) return;
    constexpr float pi = std::numbers::pi_v<float>;
    // The sweep starts pointing at the origin's edge and turns by the amount, y up, clockwise = decreasing.
    const float starts[4] = {-pi / 2, 0, pi / 2, pi};
    const float start = starts[std::clamp(_fillOrigin, 0, 3)];
    // A quarter clockwise from the bottom starts at -90 degrees and ends at -180, the left edge,
    // passing the corner at -135.
    const float sweep = 2 * pi * _fillAmount * (_fillClockwise ? -1.0f : 1.0f);
    const float end = start + sweep;

    // Corners lie on the diagonals, as if the picture were square, so a quarter of the amount always fills
    // a quarter of the picture. Breaking the sweep at them makes each piece run along one edge.
    std::vector<float> angles{start};
    const float lo = std::min(start, end);
    const float hi = std::max(start, end);
    std::vector<float> inside;
    // Covers 45 degrees plus or minus three full turns, more than any start with a sweep of at
    // most one turn can reach.
    for (int k = -12; k <= 12; ++k) {
        const float a = pi / 4 + static_cast<float>(k) * pi / 2;
        // A corner exactly at the start or end is left out, since that angle is in the list
        // already and would add a triangle without area.
        if (a > lo && a < hi) inside.push_back(a);
    }
    std::sort(inside.begin(), inside.end());
    // The angles must follow the direction of the sweep, so that neighbouring entries bound one
    // triangle; a clockwise sweep runs downwards.
    if (sweep < 0) std::reverse(inside.begin(), inside.end());
    angles.insert(angles.end(), inside.begin(), inside.end());
    angles.push_back(end);

    // Dividing by the larger component pushes the direction out to the edge of a square, and half
    // the size then stretches it to the rectangle. At 45 degrees both components become 1, which
    // is the top right corner.
    auto boundary = [&](float angle) {
        const glm::vec2 d{std::cos(angle), std::sin(angle)};
        return center + d / std::max(std::abs(d.x), std::abs(d.y)) * half;
    };
    // Maps a point to the texture by its relative place in the rectangle, so a partial sweep shows
    // the picture undistorted.
    auto uvAt = [&](glm::vec2 p) { return uvMin + (uvMax - uvMin) * ((p - rect.Min()) / rect.Size()); };
    const glm::vec4 color = VertexColor();
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const glm::vec2 a = boundary(angles[i]);
        const glm::vec2 b = boundary(angles[i + 1]);
        UIQuad quad;
        // A triangle from the centre, as a quad whose last corner repeats the centre.
        quad.vertices = {UIVertex{center, uvAt(center), color}, UIVertex{a, uvAt(a), color},
                         UIVertex{b, uvAt(b), color}, UIVertex{center, uvAt(center), color}};
        quad.texture = _sprite ? _sprite->texture : nullptr;
        mesh.Add(std::move(quad));
    }
}

}  // namespace platform
