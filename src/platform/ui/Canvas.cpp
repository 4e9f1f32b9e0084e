/*
 * Flattens a tree of UI objects into lists of quads in the root canvas's units, in drawing order.
 * Changes that affect drawing mark the canvas dirty through CanvasUpdateRegistry; UpdateRoot later
 * fits the root to the screen and, if it is dirty, Build walks its whole active tree again. Visit
 * picks up group alpha, mask rectangles and offsets on the way down and applies them to the quads.
 * A nested canvas that overrides sorting has its own list, but the root's walk fills it.
 * CollectDrawLists runs the pending updates first and then puts the lists in order.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/StableSort.h"
#include "platform/input/ScreenFit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasRaycaster.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

constexpr float Epsilon = 1e-4f;

// Shared by every canvas, so a revision never repeats, even for a new canvas where an old one was.
std::uint64_t drawListRevisions = 0;

// Corners run bottom left, top left, top right, bottom right, so an upright quad has equal x in
// corners 0 and 1 and in 2 and 3. Mirrored quads pass; one turned by 90 degrees does not, although
// its sides are straight, and takes the bounds path in Visit.
bool IsUpright(const UIQuad& q) {
    const auto& v = q.vertices;
    return std::abs(v[0].position.x - v[1].position.x) < Epsilon &&
           std::abs(v[2].position.x - v[3].position.x) < Epsilon &&
           std::abs(v[0].position.y - v[3].position.y) < Epsilon &&
           std::abs(v[1].position.y - v[2].position.y) < Epsilon;
}

UIRect Bounds(const UIQuad& q) {
    glm::vec2 lo = q.vertices[0].position;
    glm::vec2 hi = lo;
    for (const auto& v : q.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return UIRect::MinMax(lo, hi);
}

// Blends along x on the bottom and top edges, then along y between them. The member pointer lets
// one function serve both texture coordinates and colours.
template <typename T>
T Bilinear(const std::array<UIVertex, 4>& v, float tx, float ty, T UIVertex::* field) {
    const T bottom = v[0].*field + (v[3].*field - v[0].*field) * tx;
    const T top = v[1].*field + (v[2].*field - v[1].*field) * tx;
    return bottom + (top - bottom) * ty;
}

// Cuts an upright quad to the rectangle, interpolating texture coordinates and colours; false when
// nothing of it is left.
bool ClipUpright(UIQuad& quad, const UIRect& clip) {
    const auto v = quad.vertices;
    const float x0 = v[0].position.x;
    const float x1 = v[3].position.x;
    const float y0 = v[0].position.y;
    const float y1 = v[1].position.y;
    // A mirrored quad has x0 > x1 or y0 > y1, so the overlap is worked out on sorted edges.
    const float left = std::min(x0, x1);
    const float right = std::max(x0, x1);
    const float bottom = std::min(y0, y1);
    const float top = std::max(y0, y1);
    const float nl = std::max(left, clip.x);
    const float nr = std::min(right, clip.XMax());
    const float nb = std::max(bottom, clip.y);
    const float nt = std::min(top, clip.YMax());
    // Merely touching the clip's edge leaves no area and counts as nothing left; a quad without
    // width or height is dropped here too.
    if (nl >= nr || nb >= nt) return false;
    if (nl == left && nr == right && nb == bottom && nt == top) return true;
    // Fractions are measured from corner 0 towards the opposite side, mirrored or not. Cutting a
    // quad from x 0 to 100 at x = 25 gives tx = 0.25, so a texture running from 0 to 1 starts at
    // 0.25 there.
    auto at = [&](float x, float y) {
        const float tx = x1 != x0 ? (x - x0) / (x1 - x0) : 0.0f;
        const float ty = y1 != y0 ? (y - y0) / (y1 - y0) : 0.0f;
        return UIVertex{{x, y}, Bilinear(v, tx, ty, &UIVertex::uv), Bilinear(v, tx, ty, &UIVertex::color)};
    };
    // Keep the quad's own corner order (it may be mirrored).
    const float sx0 = x0 <= x1 ? nl : nr;
    const float sx1 = x0 <= x1 ? nr : nl;
    const float sy0 = y0 <= y1 ? nb : nt;
    const float sy1 = y0 <= y1 ? nt : nb;
    quad.vertices = {at(sx0, sy0), at(sx0, sy1), at(sx1, sy1), at(sx1, sy0)};
    return true;
}

}  // namespace

// What a subtree inherits from the objects above it during one build.
struct Canvas::Walk {
    float alpha = 1.0f;
    // Empty means no mask has been met yet, which differs from a rectangle of zero size, which
    // hides everything maskable.
    std::optional<UIRect> clip;
    glm::vec2 offset{0.0f};
    Canvas* target = nullptr;  // whose draw list the graphics go to
    glm::mat4 worldToRoot{1.0f};
};

Canvas& Canvas::CreateRoot(std::string name, CanvasRenderMode mode, Camera* camera) {
    GameObject& object = GameObject::Create<RectTransform>(std::move(name));
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetRenderMode(mode);
    if (camera != nullptr) canvas.SetWorldCamera(camera);
    object.AddComponent<CanvasRaycaster>();
    return canvas;
}

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    _renderMode = mode;
    CanvasUpdateRegistry::MarkDrawDirty(*this);
}

// An overlay canvas answers null even when a camera is stored, and callers here use null as the
// sign of an overlay. A camera canvas with no camera set is therefore treated as an overlay as
// well.
const Camera* Canvas::WorldCamera() const {
    if (_renderMode != CanvasRenderMode::ScreenSpaceCamera) return nullptr;
    return _camera.TryGet();
}

void Canvas::SetWorldCamera(Camera* camera) {
    _camera = Handle<Camera>(camera);
    CanvasUpdateRegistry::MarkDrawDirty(*this);
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    CanvasUpdateRegistry::MarkDrawDirty(*this);
}

void Canvas::SetSortOrder(int order) {
    _sortOrder = order;
    CanvasUpdateRegistry::MarkDrawDirty(*this);
}

void Canvas::SetOverrideSorting(bool value) {
    _overrideSorting = value;
    CanvasUpdateRegistry::MarkDrawDirty(*this);
}

void Canvas::SetFitsScreen(bool value) {
    _fitsScreen = value;
    CanvasUpdateRegistry::MarkDrawDirty(*this);
}

// Looks at every ancestor, not just the direct parent, and does not ask whether the canvases found
// there are enabled.
bool Canvas::IsRootCanvas() const {
    for (const GameObject* o = GetGameObject().Parent(); o != nullptr; o = o->Parent())
        if (o->GetComponent<Canvas>() != nullptr) return false;
    return true;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = GetRectTransform().FindRootCanvas();
    return root != nullptr ? *root : *this;
}

// Climbs until it meets a canvas that sorts on its own. Under a root with order 5, a nested canvas
// with order 3 answers 5, or 3 once it overrides sorting.
int Canvas::EffectiveSortOrder() const {
    if (IsRootCanvas() || _overrideSorting) return _sortOrder;
    const GameObject* parent = GetGameObject().Parent();
    // The search starts at the parent, so this canvas cannot find itself and recurse forever.
    const Canvas* above = parent != nullptr ? parent->GetComponentInParent<Canvas>(true) : nullptr;
    return above != nullptr ? above->EffectiveSortOrder() : _sortOrder;
}

// Nested canvases pass the question up, so the root's scale answers for the whole tree. A root
// that does not fit the screen reports the x part of its world scale only.
float Canvas::ScaleFactor() const {
    if (!IsRootCanvas()) {
        const GameObject* parent = GetGameObject().Parent();
        if (const Canvas* above = parent != nullptr ? parent->GetComponentInParent<Canvas>(true) : nullptr)
            return above->ScaleFactor();
    }
    return _fitsScreen ? ScreenFit::CanvasScaleFactor() : GetTransform().LossyScale().x;
}

UIRect Canvas::SafeAreaRect() {
    Canvas& root = RootCanvas();
    // The conversion below depends on the root's size and position, so these must be current
    // first.
    root.FitToScreen();
    const ScreenRect area = ScreenFit::SafeArea();
    const glm::vec2 lo = root.ScreenToCanvasPoint(area.Min());
    const glm::vec2 hi = root.ScreenToCanvasPoint(area.Max());
    // Sorting the converted corners keeps the rectangle's size from turning negative if an axis is
    // flipped.
    return UIRect::MinMax(glm::min(lo, hi), glm::max(lo, hi));
}

glm::vec2 Canvas::ScreenToCanvasPoint(glm::vec2 screen) {
    Canvas& root = RootCanvas();
    glm::vec2 local{0.0f};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(root.GetRectTransform(), screen, root.WorldCamera(),
                                                             local);
    return local;
}

glm::vec2 Canvas::CanvasToScreenPoint(glm::vec2 canvasPoint) {
    Canvas& root = RootCanvas();
    return RectTransformUtility::WorldToScreenPoint(root.WorldCamera(), root.CanvasToWorldPoint(canvasPoint));
}

glm::vec2 Canvas::WorldToCanvasPoint(const glm::vec3& world) {
    Canvas& root = RootCanvas();
    const Camera* camera = root.WorldCamera();
    // An overlay's world units are screen pixels, so its inverse transform is enough. With a
    // camera, the point is projected to the screen first, and the result is where it appears on
    // the canvas, not its nearest point on the plane.
    if (camera == nullptr) return glm::vec2(root.GetTransform().InverseTransformPoint(world));
    return root.ScreenToCanvasPoint(glm::vec2(camera->WorldToScreenPoint(world)));
}

glm::vec3 Canvas::CanvasToWorldPoint(glm::vec2 canvasPoint) {
    return RootCanvas().GetTransform().TransformPoint({canvasPoint.x, canvasPoint.y, 0});
}

void Canvas::OnEnable() {
    CanvasUpdateRegistry::AddCanvas(*this);
    CanvasUpdateRegistry::MarkDrawDirty(*this);
    // Places a root at once, so its rectangle is usable before the next update.
    if (IsRootCanvas()) FitToScreen();
}

void Canvas::OnDisable() {
    CanvasUpdateRegistry::RemoveCanvas(*this);
    // Disabling a nested canvas that sorts on its own sends its graphics back to the list of the
    // canvas above, so a rebuild is needed.
    CanvasUpdateRegistry::MarkDrawDirty(*this);
}

// A new parent can change which canvas is the root and whether this one still is.
void Canvas::OnTransformParentChanged() { CanvasUpdateRegistry::MarkDrawDirty(*this); }

void Canvas::FitToScreen() {
    if (!_fitsScreen || !IsRootCanvas()) return;
    RectTransform& rect = GetRectTransform();
    const float scale = ScreenFit::CanvasScaleFactor();
    const glm::vec2 screen = ScreenFit::Size();
    rect.SetPivot({0.5f, 0.5f});
    // Dividing by the scale gives the size in canvas units: a 540 by 960 screen at scale 0.5
    // becomes 1080 by 1920.
    rect.SetSizeDelta(screen / scale);
    const Camera* camera = WorldCamera();
    // Without a camera the canvas is centred in pixel coordinates, and one canvas unit spans scale
    // pixels.
    glm::vec3 position{screen * 0.5f, 0.0f};
    glm::quat rotation{1, 0, 0, 0};
    float worldScale = scale;
    if (camera != nullptr) {
        position = camera->ScreenToWorldPoint({screen * 0.5f, _planeDistance});
        // The distance between two points one pixel apart on the canvas plane is the world size of
        // a pixel. If that is 0.01 and the scale is 0.5, a canvas unit is 0.005 world units.
        const glm::vec3 above = camera->ScreenToWorldPoint({screen.x * 0.5f, screen.y * 0.5f + 1.0f, _planeDistance});
        worldScale = glm::length(above - position) * scale;
        rotation = camera->GetTransform().Rotation();
    }
    Transform& transform = GetTransform();
    // Each part is written only when it differs, so a canvas already in place keeps its transform
    // untouched.
    if (transform.LocalPosition() != position) transform.SetLocalPosition(position);
    if (transform.LocalRotation() != rotation) transform.SetLocalRotation(rotation);
    const glm::vec3 scale3{worldScale, worldScale, worldScale};
    if (transform.LocalScale() != scale3) transform.SetLocalScale(scale3);
}

void Canvas::UpdateRoot() {
    if (!IsRootCanvas()) return;
    // Fitting comes before the dirty test because the build uses the root's matrix, which must
    // already match the screen.
    FitToScreen();
    if (!_drawDirty) return;
    Build();
}

void Canvas::Build() {
    ++_buildCount;
    _drawDirty = false;
    // Nested canvases that sort on their own keep their own lists; the walk empties each as it meets it.
    _drawList.quads.clear();
    _drawnGraphics.clear();
    // The root is the first entry, so the loop after the walk completes its list along with the
    // nested ones.
    std::vector<Canvas*> nested{this};
    Walk walk;
    walk.target = this;
    walk.worldToRoot = GetTransform().WorldToLocal();
    Visit(GetGameObject(), walk, nested);
    for (Canvas* canvas : nested) {
        // The root's walk has just covered the nested canvases, so their marks are cleared with
        // its own.
        canvas->_drawDirty = false;
        CanvasDrawList& list = canvas->_drawList;
        list.canvas = canvas;
        // A nested canvas that does not sort on its own is completed as well, but its quads stay
        // empty, since its graphics went to the list above.
        list.sortOrder = canvas->EffectiveSortOrder();
        // Mode, camera and matrix come from the root, even for nested lists, because all quad
        // positions are in the root's space.
        list.renderMode = _renderMode;
        list.camera = WorldCamera();
        list.canvasToWorld = GetTransform().LocalToWorld();
        list.revision = ++drawListRevisions;
    }
}

// Visits parents before children, so children draw on top of them. The walk is passed by value:
// changes to alpha, clip, offset or target reach the descendants but not the siblings. The nested
// list is shared by the whole walk.
void Canvas::Visit(GameObject& object, Walk walk, std::vector<Canvas*>& nested) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    // Null for an object with a plain transform. Such an object draws nothing, but its groups,
    // masks and children still count.
    auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform());
    if (auto* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas != this) {
        canvas->_drawList.quads.clear();
        canvas->_drawnGraphics.clear();
        nested.push_back(canvas);
        // From here down graphics go to this canvas's list. A disabled one does not take over, so
        // its graphics stay with the canvas above.
        if (canvas->IsActiveAndEnabled() && canvas->_overrideSorting) walk.target = canvas;
    }
    if (rect != nullptr) walk.offset += rect->RenderOffset();
    for (auto* group : object.GetComponents<CanvasGroup>()) {
        if (!group->IsActiveAndEnabled()) continue;
        // Alphas multiply: 0.5 inside 0.5 gives 0.25, while a group that ignores its parents
        // starts again at its own 0.5.
        walk.alpha = group->IgnoreParentGroups() ? group->Alpha() : walk.alpha * group->Alpha();
    }
    if (rect != nullptr) {
        const glm::mat4 toRoot = walk.worldToRoot * rect->LocalToWorld();
        for (auto* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->IsActiveAndEnabled()) continue;
            // The depth is the graphic's index in its target list, so it counts from 0 separately
            // for each canvas that sorts on its own.
            graphic->_depth = static_cast<int>(walk.target->_drawnGraphics.size());
            walk.target->_drawnGraphics.emplace_back(graphic);
            for (const UIQuad& local : graphic->Geometry()) {
                // Works on a copy, so the graphic's own geometry stays in local units with its own
                // alpha for the next build.
                UIQuad quad = local;
                for (auto& v : quad.vertices) {
                    // The offset is added after the matrix, so it counts in root units and is not
                    // turned or scaled by the object.
                    v.position = glm::vec2(toRoot * glm::vec4(v.position, 0, 1)) + walk.offset;
                    v.color.a *= walk.alpha;
                }
                if (walk.clip && graphic->Maskable()) {
                    if (IsUpright(quad)) {
                        if (!ClipUpright(quad, *walk.clip)) continue;
                    } else {
                        const UIRect bounds = Bounds(quad);
                        if (!bounds.Overlaps(*walk.clip)) continue;
                        // A turned quad cannot be cut by moving its corners along the axes. If it
                        // is only partly inside, it carries the clip rectangle with it; if wholly
                        // inside, it needs none.
                        if (bounds.Intersect(*walk.clip) != bounds) quad.clip = walk.clip;
                    }
                }
                walk.target->_drawList.quads.push_back(std::move(quad));
            }
        }
    }
    // A mask clips what lies below it, not the frame it is drawn on.
    for (auto* mask : object.GetComponents<RectMask>()) {
        if (!mask->IsActiveAndEnabled()) continue;
        const UIRect clip = mask->ClipRectInRoot();
        // Intersecting with the inherited clip means an inner mask can narrow the visible part but
        // never widen it.
        walk.clip = walk.clip ? walk.clip->Intersect(clip) : clip;
    }
    // Iterates over a copy, so a change to the child list during the visit cannot invalidate the
    // loop.
    for (const auto& child : std::vector(object.Children())) Visit(*child, walk, nested);
}

// The returned pointers refer to lists held inside the canvases, so they are valid only while
// those canvases exist, and a later build changes what they show.
std::vector<const CanvasDrawList*> Canvas::CollectDrawLists() {
    CanvasUpdateRegistry::PerformUpdate();
    struct Entry {
        const CanvasDrawList* list;
        int priority;
        int order;
    };
    std::vector<Entry> entries;
    for (Canvas* canvas : CanvasUpdateRegistry::Canvases()) {
        if (!canvas->IsActiveAndEnabled()) continue;
        // Other nested canvases are skipped because their graphics already sit in the list of a
        // canvas above them.
        const bool own = canvas->IsRootCanvas() || canvas->_overrideSorting;
        if (!own) continue;
        const bool overlay = canvas->RootCanvas().WorldCamera() == nullptr;
        entries.push_back({&canvas->_drawList, overlay ? 1 : 0, canvas->EffectiveSortOrder()});
    }
    // Camera canvases lie in the world and draw first; overlays draw over them.
    StableSort(entries, [](const Entry& a, const Entry& b) {
        // Priority outranks sort order: an overlay with order -5 still draws after a camera canvas
        // with order 10.
        if (a.priority != b.priority) return a.priority < b.priority;
        return a.order < b.order;
    });
    std::vector<const CanvasDrawList*> lists;
    for (const auto& entry : entries) lists.push_back(entry.list);
    return lists;
}

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

void CanvasGroup::SetAlpha(float alpha) {
    if (alpha == _alpha) return;
    _alpha = alpha;
    CanvasUpdateRegistry::MarkDrawDirty(*this);
}

// Needs no dirty mark: the flag does not affect drawing, and AllowsInteraction reads it afresh on
// each call.
void CanvasGroup::SetInteractable(bool value) { _interactable = value; }

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    _ignoreParentGroups = value;
    CanvasUpdateRegistry::MarkDrawDirty(*this);
}

void CanvasGroup::OnEnable() { CanvasUpdateRegistry::MarkDrawDirty(*this); }
void CanvasGroup::OnDisable() { CanvasUpdateRegistry::MarkDrawDirty(*this); }

// Climbs from the object to the top of its tree; one enabled group that is not interactable is
// enough to refuse. With no groups at all the answer is yes.
bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        bool stop = false;
        for (auto* group : o->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            if (!group->_interactable) return false;
            // The climb ends only after all groups on this object are checked, so another group
            // beside this one can still refuse.
            if (group->_ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return true;
}

void RectMask::SetPadding(Padding padding) {
    if (padding == _padding) return;
    _padding = padding;
    CanvasUpdateRegistry::MarkDrawDirty(*this);
}

UIRect RectMask::ClipRectInRoot() const {
    const RectTransform& rect = GetRectTransform();
    Canvas* root = rect.FindRootCanvas();
    // Without a root canvas there is no common space, so the rectangle stays in its own local
    // units.
    const UIRect r = root != nullptr ? rect.RectIn(root->GetTransform()) : rect.GetRect();
    const glm::vec2 lo{r.x + _padding.left, r.y + _padding.bottom};
    const glm::vec2 hi{r.XMax() - _padding.right, r.YMax() - _padding.top};
    // Padding larger than the rectangle collapses it instead of inverting it: x from 0 to 100 with
    // 60 on both sides gives 60 to 60, which clips everything away.
    return UIRect::MinMax(lo, glm::max(lo, hi));
}

bool RectMask::AcceptsPointerHit(glm::vec2 screenPoint, const Camera* camera) const {
    const RectTransform& rect = GetRectTransform();
    Canvas* root = rect.FindRootCanvas();
    // Outside any canvas the mask has no say and lets the hit through.
    if (root == nullptr) return true;
    glm::vec2 local;
    // The point is converted into the root's units, the same space as the clipping rectangle; a
    // point that cannot be converted counts as outside.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(root->GetRectTransform(), screenPoint, camera, local))
        return false;
    return ClipRectInRoot().Contains(local);
}

// Switching a mask on or off changes the clip of everything below it, which is worked out only
// during a build.
void RectMask::OnEnable() { CanvasUpdateRegistry::MarkDrawDirty(*this); }
void RectMask::OnDisable() { CanvasUpdateRegistry::MarkDrawDirty(*this); }

}  // namespace platform
