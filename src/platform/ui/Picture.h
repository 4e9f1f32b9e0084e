#pragma once
// A picture in a rectangle: stretched (optionally keeping its proportions), nine-sliced so that panel
// corners keep their size, or filled part-way (a bar along an axis, or a clock-hand sweep) by an amount.
// Without a sprite it is a plain tinted rectangle; with a render texture it shows what a camera drew.

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"

#include <memory>

namespace platform {

class RenderTexture;

// A sprite's texture coordinates at its bottom-left and top-right corners.
inline glm::vec2 SpriteUvMin(const Sprite& sprite) { return {sprite.uv.x, sprite.uv.y}; }
inline glm::vec2 SpriteUvMax(const Sprite& sprite) { return {sprite.uv.z, sprite.uv.w}; }

class Picture : public Graphic, public ILayoutElement {
public:
    enum class Type : std::uint8_t { Simple, Sliced, Filled };
    enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
    // Where a fill starts: for Horizontal 0 = left, 1 = right; for Vertical 0 = bottom, 1 = top;
    // for Radial360 0 = bottom, 1 = right, 2 = top, 3 = left.
    using FillOrigin = int;

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    // Shows what a camera rendered, over the given part of the texture (0 to 1, bottom-left origin).
    void SetRenderTexture(std::shared_ptr<const RenderTexture> texture, UIRect uvRect = {0, 0, 1, 1});
    const std::shared_ptr<const RenderTexture>& GetRenderTexture() const { return _renderTexture; }

    Type GetType() const { return _type; }
    void SetType(Type type) { Set(_type, type); }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { Set(_preserveAspect, value); }
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool value) { Set(_fillCenter, value); }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { Set(_fillMethod, method); }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { Set(_fillOrigin, origin); }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value) { Set(_fillClockwise, value); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    // Scales the nine-slice borders; above 1 makes corners smaller.
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value) { Set(_pixelsPerUnitMultiplier, value); }

    // Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override;
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override;
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

protected:
    void PopulateMesh(MeshBuilder& mesh) override;

private:
    template <typename T>
    void Set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
    }
    // Sprite pixels per canvas unit: a sprite of 100 pixels per unit shows one pixel per canvas unit.
    float PixelsPerUnit() const;
    glm::vec4 BorderUnits() const;  // left, bottom, right, top
    void PopulateSimple(MeshBuilder& mesh, const UIRect& rect);
    void PopulateSliced(MeshBuilder& mesh, const UIRect& rect);
    void PopulateFilled(MeshBuilder& mesh, const UIRect& rect);
    void PopulateRadial(MeshBuilder& mesh, const UIRect& rect);
    UIQuad& AddQuad(MeshBuilder& mesh, const UIRect& rect, glm::vec2 uvMin, glm::vec2 uvMax);

    std::shared_ptr<const Sprite> _sprite;
    std::shared_ptr<const RenderTexture> _renderTexture;
    UIRect _uvRect{0, 0, 1, 1};
    Type _type = Type::Simple;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1.0f;
    float _pixelsPerUnitMultiplier = 1.0f;
};

}  // namespace platform
