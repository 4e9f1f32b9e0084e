/*
 * Collects marked layouts in one shared queue and rebuilds them in passes. A mark climbs from the
 * changed rectangle to the topmost group in an unbroken chain, so many changes inside one layout
 * become a single queued root. Rebuilding a root walks its active tree four times: gather widths,
 * set widths, gather heights, set heights. The registry's rebuilding flag is up throughout, and
 * marks made meanwhile are dropped.
 */
#include "platform/ui/Layout.h"

#include "platform/core/StableSort.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasUpdateRegistry.h"

#include <algorithm>

namespace platform {

namespace {

// Picks one value from all the layout elements on an object: the highest priority that gives a
// non-negative answer wins, and equal priorities take the larger. With 100 and 120 at priority 0
// and -1 at priority 1, the result is 120, because the unset value is skipped before its priority
// counts. The fallback is returned when nothing answers.
template <typename Getter>
float LayoutProperty(const RectTransform& rect, Getter get, float fallback) {
    if (!rect.HasGameObject()) return fallback;
    int priority = std::numeric_limits<int>::min();
    float value = fallback;
    for (auto* element : rect.GetGameObject().GetComponents<ILayoutElement>()) {
        if (auto* component = dynamic_cast<Component*>(element);
            component != nullptr && !component->IsActiveAndEnabled())
            continue;
        const float candidate = get(*element);
        if (candidate < 0) continue;
        const int p = element->LayoutPriority();
        if (p > priority) {
            priority = p;
            value = candidate;
        } else if (p == priority && candidate > value) {
            value = candidate;
        }
    }
    return value;
}

struct Pending {
    Handle<RectTransform> rect;
};

std::vector<Pending>& Queue() {
    static std::vector<Pending> queue;
    return queue;
}

std::uint64_t rebuildCount = 0;

bool IsValidGroup(const GameObject& object) {
    for (auto* group : object.GetComponents<ILayoutGroup>())
        if (auto* component = dynamic_cast<Component*>(group); component != nullptr && component->IsActiveAndEnabled())
            return true;
    return false;
}

bool IsValidController(const GameObject& object) {
    for (auto* controller : object.GetComponents<ILayoutController>())
        if (auto* component = dynamic_cast<Component*>(controller);
            component != nullptr && component->IsActiveAndEnabled())
            return true;
    return false;
}

// Children first, so that a group's sizes come from children that already know theirs.
void CalculateInputs(GameObject& object, bool horizontal) {
    if (!object.ActiveInHierarchy()) return;
    // Walks a copy of the child list, so that a child's callback may add or remove siblings
    // without upsetting the loop.
    for (const auto& child : std::vector(object.Children()))
        if (!child->IsDestroyed()) CalculateInputs(*child, horizontal);
    for (auto* element : object.GetComponents<ILayoutElement>()) {
        auto* component = dynamic_cast<Component*>(element);
        if (component != nullptr && !component->IsActiveAndEnabled()) continue;
        if (horizontal) element->CalculateLayoutInputHorizontal();
        else
            element->CalculateLayoutInputVertical();
    }
}

// Parents first, and a rectangle's own size before the places of its children.
void ApplyControllers(GameObject& object, bool horizontal) {
    if (!object.ActiveInHierarchy()) return;
    auto controllers = object.GetComponents<ILayoutController>();
    auto run = [&](bool selfControllers) {
        for (auto* controller : controllers) {
            if ((dynamic_cast<ILayoutSelfController*>(controller) != nullptr) != selfControllers) continue;
            auto* component = dynamic_cast<Component*>(controller);
            if (component != nullptr && !component->IsActiveAndEnabled()) continue;
            if (horizontal) controller->SetLayoutHorizontal();
            else
                controller->SetLayoutVertical();
        }
    };
    run(true);
    run(false);
    for (const auto& child : std::vector(object.Children()))
        if (!child->IsDestroyed()) ApplyControllers(*child, horizontal);
}

void Rebuild(RectTransform& rect) {
    GameObject& object = rect.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    ++rebuildCount;
    // The former state is put back rather than false, so a forced rebuild started from within
    // another one does not lower the flag while the outer one is still setting sizes.
    const bool was = CanvasUpdateRegistry::IsRebuildingLayout();
    CanvasUpdateRegistry::SetRebuildingLayout(true);
    CalculateInputs(object, true);
    ApplyControllers(object, true);
    CalculateInputs(object, false);
    ApplyControllers(object, false);
    CanvasUpdateRegistry::SetRebuildingLayout(was);
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = axis == 0
                                ? LayoutProperty(
                                      rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                                : LayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
    // A preferred width of 50 with a minimum of 80 gives 80.
    return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

bool LayoutUtility::IsIgnored(const RectTransform& rect) {
    if (!rect.HasGameObject()) return false;
    for (auto* ignorer : rect.GetGameObject().GetComponents<ILayoutIgnorer>()) {
        auto* component = dynamic_cast<Component*>(ignorer);
        if ((component == nullptr || component->IsActiveAndEnabled()) && ignorer->IgnoreLayout()) return true;
    }
    return false;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    if (!rect.HasGameObject() || rect.IsDestroyed()) return;
    // The rebuild in progress already covers what it changes.
    if (CanvasUpdateRegistry::IsRebuildingLayout()) return;
    GameObject* root = &rect.GetGameObject();
    // Stops at the first parent without an enabled group. For a text in a row, in a column, in a
    // plain panel, the root is the column, as the text's size can change the row and through it
    // the column.
    for (GameObject* parent = root->Parent(); parent != nullptr && IsValidGroup(*parent); parent = parent->Parent())
        root = parent;
    // With no group above and no enabled controller here, a rebuild would have nothing to set.
    if (root == &rect.GetGameObject() && !IsValidController(*root)) return;
    auto* rootRect = dynamic_cast<RectTransform*>(&root->GetTransform());
    if (rootRect == nullptr) return;
    auto& queue = Queue();
    // A root is queued once, however many of its descendants change.
    for (const auto& pending : queue)
        if (pending.rect.TryGet() == rootRect) return;
    queue.push_back({Handle<RectTransform>(rootRect)});
    CanvasUpdateRegistry::EnsureHooked();
}

// Leaves the queue alone, so a root already marked is rebuilt again by RebuildPending.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) { Rebuild(rect); }

bool LayoutRebuilder::HasPending() { return !Queue().empty(); }

void LayoutRebuilder::RebuildPending() {
    // A rebuild can change sizes that other layouts read (a fitted text inside a row), which marks those;
    // a few passes settle every layout the game builds.
    for (int pass = 0; pass < 4 && !Queue().empty(); ++pass) {
        // Taken out before the work starts, so marks made between rebuilds land in a fresh queue
        // for the next pass. What is still queued after the fourth pass waits for the next call,
        // so layouts that keep marking each other cannot hold up the frame forever.
        auto queue = std::move(Queue());
        Queue().clear();
        // Parents before children: a child root rebuilt after its parent sees the parent's final size.
        std::vector<RectTransform*> roots;
        // Rectangles that died since they were marked drop out here.
        for (const auto& pending : queue)
            if (auto* rect = pending.rect.TryGet()) roots.push_back(rect);
        auto depth = [](RectTransform* r) {
            int d = 0;
            for (const GameObject* o = &r->GetGameObject(); o->Parent() != nullptr; o = o->Parent()) ++d;
            return d;
        };
        // Stable, so roots at equal depth are rebuilt in the order they were marked.
        StableSort(roots, [&](RectTransform* a, RectTransform* b) { return depth(a) < depth(b); });
        for (auto* rect : roots)
            if (!rect->IsDestroyed()) Rebuild(*rect);
    }
}

std::uint64_t LayoutRebuilder::RebuildCount() { return rebuildCount; }

}  // namespace platform
