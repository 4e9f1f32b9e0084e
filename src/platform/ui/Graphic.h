#pragma once
// Something the canvas draws: a rectangle's worth of quads in the element's own space, with a colour,
// and whether pointers can hit it. The quads are built again only when something marked them dirty, so a
// still screen builds none. Subclasses say what they draw in PopulateMesh.

#include "platform/ui/DrawData.h"
#include "platform/ui/UIBehaviour.h"

#include <glm/glm.hpp>

#include <vector>

namespace platform {

// Collects a graphic's quads in its local space.
class MeshBuilder {
public:
    explicit MeshBuilder(std::vector<UIQuad>& quads) : _quads(quads) {}
    UIQuad& Add(UIQuad quad) { return _quads.emplace_back(std::move(quad)); }
    // An upright rectangle textured from uvMin (bottom-left) to uvMax (top-right).
    UIQuad& AddRect(const UIRect& rect, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color,
                    std::shared_ptr<const Texture> texture = nullptr);
    std::size_t Count() const { return _quads.size(); }

private:
    std::vector<UIQuad>& _quads;
};

class Graphic : public UIBehaviour {
public:
    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color);
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    // Whether masks above it clip it.
    bool Maskable() const { return _maskable; }
    void SetMaskable(bool value);

    // Eases the colour multiplier towards the target over the duration; used by button transitions.
    void CrossFadeColor(glm::vec4 target, float duration, bool ignoreTimeScale, bool useAlpha);
    glm::vec4 TintColor() const { return _tint; }

    void SetVerticesDirty();
    void SetLayoutDirty();
    bool VerticesDirty() const { return _verticesDirty; }

    // The quads in local space, rebuilt first if they are dirty.
    const std::vector<UIQuad>& Geometry();
    // Its place in the draw order of its canvas, or -1 when it was not drawn.
    int Depth() const { return _depth; }

    // Whether a point inside the rectangle, in local space, counts as a hit; the whole rectangle by default.
    virtual bool IsRaycastLocationValid(glm::vec2 localPoint) const { return true; }

    // Runs any pending work on the content (a text's layout) and the quads; the canvas calls it.
    void Rebuild();

    // How many times any graphic built its quads; tests use it to see that a still screen does nothing.
    static std::uint64_t GeometryBuildCount();

    // Advances running colour fades; the canvas update calls it once a frame.
    static void TickColorFades();

protected:
    virtual void PopulateMesh(MeshBuilder& mesh);
    // Brings the content up to date before the quads are built (a text lays itself out here).
    virtual void UpdateContent() {}
    glm::vec4 VertexColor() const { return _color * _tint; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

private:
    friend class Canvas;

    glm::vec4 _color{1.0f};
    glm::vec4 _tint{1.0f};
    bool _raycastTarget = true;
    bool _maskable = true;
    bool _verticesDirty = true;
    int _depth = -1;
    std::vector<UIQuad> _geometry;
};

}  // namespace platform
