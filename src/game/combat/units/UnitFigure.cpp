/*
 * Builds what the player sees and points at for a unit or an item. Both kinds share one path that
 * hangs a scaled model and a shadow under the owning object and gives that object its collider.
 * Units then add an animator, the timings of its clips and two anchor objects. After that the only
 * recurring work is the late update, which moves those anchors to the model's current pose. The
 * component reaches its parts through handles and checks each one before use.
 */
#include "game/combat/units/UnitFigure.h"

#include "game/combat/board/ArenaLook.h"
#include "game/combat/board/CombatTemplates.h"
#include "game/combat/units/TagDurationList.h"
#include "game/combat/units/UnitAnimator.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/physics/Physics.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Model.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>

namespace Game {

namespace {

// The clips' timings of a body plan: the shared timing table, or the clips themselves (their length and
// their "Hit" event) for a plan the table does not list.
TagDurationList TimingsFor(const platform::Model& model) {
    // Keyed by plan name and kept for the whole run, so the timing file is read at most once per
    // plan and later edits to it go unseen. Callers receive a copy of the entry.
    static std::map<std::string, TagDurationList> cache;
    const std::string& plan = model.Plan().Name();
    if (auto it = cache.find(plan); it != cache.end()) return it->second;
    TagDurationList list;
    std::ifstream file(platform::AssetCatalogue::Root() / "Models" / "UnitAnimations.json");
    // Parsing without exceptions turns malformed text into a discarded value, and an unopened file
    // gives a null one. Neither is an object, so both end in the clip fallback below.
    const auto document = file ? nlohmann::json::parse(file, nullptr, false) : nlohmann::json();
    if (document.is_object() && document.contains("plans") && document.at("plans").contains(plan)) {
        list = TagDurationList::FromPlansFile(document, plan);
    } else {
        for (const auto& clip : model.Plan().Clips()) {
            // A clip without a "Hit" event keeps 0; with several, the last one in the list counts.
            float hit = 0.0f;
            for (const auto& event : clip.events)
                if (event.name == "Hit") hit = event.time;
            list.items.push_back({clip.name, clip.length, hit, 0.05f, 0.0f});
        }
    }
    return cache.emplace(plan, std::move(list)).first->second;
}

}  // namespace

UnitFigure& UnitFigure::Attach(platform::GameObject& object, const std::shared_ptr<const platform::Model>& model,
                               float scale) {
    auto& figureObject = platform::GameObject::Create("Figure", object);
    // Only the child is scaled, so the collider on the owning object has to multiply the model's
    // bounds by the scale itself.
    figureObject.GetTransform().SetLocalScale(glm::vec3(scale));
    auto& renderer = figureObject.AddComponent<platform::SkinnedMeshRenderer>();
    renderer.SetModel(model);
    auto& figure = object.AddComponent<UnitFigure>();
    figure._renderer = platform::Handle<platform::SkinnedMeshRenderer>(renderer);

    // The pointer finds the object through a box round its figure in its rest pose.
    const platform::Bounds& bounds = model->RestBounds();
    auto& collider = object.AddComponent<platform::Collider>();
    const glm::vec3 size = bounds.Size() * scale;
    // Small figures still get a box that is easy to hit: a scaled size of 0.4 x 1.8 x 0.5 becomes
    // 0.9 x 1.8 x 0.9. The centre at half the height, here 0.9, puts the bottom of the box at the
    // object's origin.
    collider.size = {std::max(size.x, 0.9f), std::max(size.y, 0.6f), std::max(size.z, 0.9f)};
    collider.center = {0.0f, collider.size.y * 0.5f, 0.0f};

    auto& shadow = platform::GameObject::Create("Shadow", object).AddComponent<platform::BlobShadow>();
    // Taken from the model's scaled size, not the widened box: a longer side of 1.0 gives 0.45,
    // 0.5 is raised to 0.3 and 4.0 is held at 1.4.
    const float radius = std::clamp(0.45f * std::max(size.x, size.z), 0.3f, 1.4f);
    shadow.radius = {radius, radius * 0.85f};
    // Read once here, so the object should already stand at its ground height when the figure is
    // attached.
    shadow.groundHeight = object.GetTransform().Position().y;
    return figure;
}

UnitFigure& UnitFigure::CreateUnitFigure(platform::GameObject& unitObject, const UnitTemplate& unitTemplate) {
    const auto model = ArenaLook::Figure(unitTemplate.Name);
    auto& figure = Attach(unitObject, model, ArenaLook::LookScale);
    auto& engine = unitObject.AddComponent<platform::Animator>();
    engine.SetController(UnitAnimator::BuildController(model->Plan()));
    auto& animator = unitObject.AddComponent<UnitAnimator>();
    animator.animator = platform::Handle<platform::Animator>(engine);
    animator.tagDurations = TimingsFor(*model);
    figure._body = platform::Handle<platform::GameObject>(platform::GameObject::Create("Body", unitObject));
    figure._weaponHand = platform::Handle<platform::GameObject>(platform::GameObject::Create("WeaponHand", unitObject));
    // Run once by hand after both handles are set, so the anchors sit on the model at once instead
    // of waiting for the first late update.
    figure.LateUpdate();
    return figure;
}

UnitFigure& UnitFigure::CreateBuffFigure(platform::GameObject& buffObject, const BuffTemplate& buffTemplate) {
    auto& figure = Attach(buffObject, ArenaLook::Item(buffTemplate.Name), ArenaLook::LookScale);
    // Turns the figure child alone; the owning object and its collider keep their rotation.
    if (auto* renderer = figure.Renderer()) renderer->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    return figure;
}

platform::SkinnedMeshRenderer* UnitFigure::Renderer() const { return _renderer.TryGet(); }

// Item figures never fill the two anchor handles, so for them this moves nothing. An anchor that
// the model does not name leaves its object where it was.
void UnitFigure::LateUpdate() {
    auto* renderer = _renderer.TryGet();
    if (renderer == nullptr || !renderer->GetModel()) return;
    const auto& model = *renderer->GetModel();
    if (auto* body = _body.TryGet(); body != nullptr && model.FindAnchor("body") != nullptr)
        body->GetTransform().SetPosition(renderer->AnchorWorldPosition("body"));
    if (auto* hand = _weaponHand.TryGet(); hand != nullptr && model.FindAnchor("projectile") != nullptr)
        hand->GetTransform().SetPosition(renderer->AnchorWorldPosition("projectile"));
}

}  // namespace Game
