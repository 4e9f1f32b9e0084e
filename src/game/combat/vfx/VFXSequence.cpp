/*
 * Builds effect sequences from templates and plays them on board objects. Instantiate turns a
 * template into a hidden tree of objects, and PlaySequence shows its root, starts the elements
 * together, waits for them and then destroys the tree, so a sequence is good for one play. An
 * element's play runs through PlayVFX: it moves under the root's anchor, evens out its scale, sits
 * out its delay in combat ticks, shows itself, runs the ExecuteVFX of its kind and goes back to
 * its old parent. Particles are timed by PlayEffect on scaled time, while projectiles advance on
 * combat ticks and are smoothed between them frame by frame. Failures inside a play are logged
 * there, not passed on to the sequence.
 */
#include "game/combat/vfx/VFXSequence.h"

#include "game/combat/board/Hexagonal.h"
#include "game/combat/run/Combat.h"
#include "game/combat/units/Unit.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Game::VFX {

using platform::CancellationToken;
using platform::GameObject;
using platform::Handle;
using platform::Log;
using platform::OperationCanceled;
using platform::Task;
using platform::Transform;

namespace {

void LogFailure(const platform::Object& context, const std::exception& e) {
    Log::Error("{}: {}", context.DisplayText(), e.what());
}

}  // namespace

// The shorter overloads end in the four-argument one. glm's quaternion constructor takes w first,
// so (1, 0, 0, 0) is the identity, meaning no turn.
VFXSequenceProperties VFXSequenceProperties::Create(PositionObject& root, float playRate) {
    return Create(root, nullptr, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), playRate);
}

VFXSequenceProperties VFXSequenceProperties::Create(PositionObject& root, PositionObject* target, float playRate) {
    return Create(root, target, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), playRate);
}

VFXSequenceProperties VFXSequenceProperties::Create(PositionObject& root, glm::quat rotation, float playRate) {
    return Create(root, nullptr, rotation, playRate);
}

VFXSequenceProperties VFXSequenceProperties::Create(PositionObject& root, PositionObject* target, glm::quat rotation,
                                                    float playRate) {
    VFXSequenceProperties properties;
    properties.root = Handle<PositionObject>(root);
    // A null target leaves the handle empty. A group never looks at it, while a chain or a
    // projectile refuses to play without one.
    properties.target = Handle<PositionObject>(target);
    properties.rotation = rotation;
    properties.playRate = playRate;
    return properties;
}

// --- one element -------------------------------------------------------------------------------------

Transform* AbstractVFX::GetVFXRoot(const VFXSequenceProperties& properties, const VFXSequenceSettings& settings) {
    // A root that has gone yields null, which PlayVFX takes as a reason to end without showing
    // anything.
    auto* root = properties.root.TryGet();
    if (root == nullptr) return nullptr;
    return &GetRootTransform(*root, settings.unitAnchor);
}

// The anchor matters for units alone; other board objects have their own transform as the anchor.
Transform& AbstractVFX::GetRootTransform(PositionObject& object, UnitAnchor anchor) {
    if (auto* unit = dynamic_cast<Unit*>(&object)) return GetVFXAnchor(*unit, anchor);
    return object.GetTransform();
}

Transform& AbstractVFX::GetVFXAnchor(Unit& unit, UnitAnchor anchor) {
    const char* name = nullptr;
    switch (anchor) {
        case UnitAnchor::Root: name = "Root"; break;
        case UnitAnchor::Body: name = "Body"; break;
        case UnitAnchor::WeaponHand: name = "WeaponHand"; break;
        default: throw ArgumentOutOfRangeError("anchor", std::to_string(static_cast<int>(anchor)));
    }
    // A unit without a child of that name still gets its effect, placed at the unit's own
    // transform.
    if (auto* child = unit.GetGameObject().Find(name)) return child->GetTransform();
    return unit.GetTransform();
}

// Moves a transform to the origin of a new parent and returns the old parent, so that the caller
// can undo the move later. A null or destroyed new parent puts it at the scene's root. The null
// result means either that the transform was unusable or that it had no parent.
Transform* AbstractVFX::ApplyRoot(Transform* transform, Transform* newParent) {
    if (transform == nullptr || transform->IsDestroyed() || !transform->HasGameObject()) return nullptr;
    auto& object = transform->GetGameObject();
    Transform* previous = transform->Parent();
    GameObject* parentObject =
        (newParent != nullptr && !newParent->IsDestroyed()) ? &newParent->GetGameObject() : nullptr;
    object.SetParent(parentObject, false);
    transform->SetLocalPosition(glm::vec3(0.0f));
    return previous;
}

// Cancels the parent's scale so that the element keeps the size its template gave it. With a
// template scale of 1.5 under a parent of world scale 2, the local scale becomes 0.75 and the
// visible size is 1.5 again. An axis where the parent's scale is zero is left alone, which avoids
// a division by zero.
void AbstractVFX::FixScale(glm::vec3 parentWorldScale) {
    auto scale = GetTransform().LocalScale();
    for (int axis = 0; axis < 3; ++axis)
        if (parentWorldScale[axis] != 0.0f) scale[axis] /= parentWorldScale[axis];
    GetTransform().SetLocalScale(scale);
}

Task<void> AbstractVFX::ApplySettingsAndProperties(VFXSequenceProperties properties, VFXSequenceSettings settings,
                                                   CancellationToken ct) {
    GetTransform().SetLocalRotation(properties.rotation);
    if (ct.IsCancellationRequested() || settings.vfxDelay <= 0.0f) co_return;
    // The floor keeps a zero or negative play rate from dividing by zero or turning the delay
    // negative.
    const float rate = std::max(properties.playRate, 0.0001f);
    // A faster play rate shortens the delay, and the result is rounded up to whole ticks, at least
    // one. A delay of 0.5 at rate 2 is 0.25; if a tick lasted 0.1, that would be 2.5 ticks, so 3.
    const int ticks = std::max(1, static_cast<int>(std::ceil(settings.vfxDelay / rate / Combat::GameTickDelay)));
    try {
        // A cancelled wait ends quietly here, so PlayVFX has to check the token itself before it
        // shows the element.
        co_await Combat::WaitTicks(ticks, ct);
    } catch (const OperationCanceled&) {
    } catch (const std::exception& e) {
        LogFailure(*this, e);
    }
}

// The order matters: the old parent is remembered before the wait, and the scale is corrected once
// the new parent is known. Exceptions from the steps are caught one by one, so that a failed
// ExecuteVFX still reaches the hiding and the return at the end.
Task<void> AbstractVFX::PlayVFX(VFXSequenceProperties properties, VFXSequenceSettings settings) {
    Transform& own = GetTransform();
    Transform* root = nullptr;
    try {
        root = GetVFXRoot(properties, settings);
    } catch (const std::exception& e) {
        LogFailure(*this, e);
    }
    if (root == nullptr) co_return;
    const Handle<Transform> previousParent(ApplyRoot(&own, root));
    FixScale(root->LossyScale());
    // The play is tied to the life of the object it hangs on. For a projectile that is its own
    // flying root, not the caster.
    const CancellationToken ct = root->GetGameObject().LifetimeToken();
    try {
        co_await ApplySettingsAndProperties(properties, settings, ct);
    } catch (const OperationCanceled&) {
    } catch (const std::exception& e) {
        LogFailure(*this, e);
    }
    if (ct.IsCancellationRequested()) co_return;
    // This must come before ExecuteVFX: PlayEffect counts particles only on a player that is
    // active and enabled, so a hidden element would run into the appear timeout.
    GetGameObject().SetActive(true);
    try {
        co_await ExecuteVFX(properties, settings, ct);
    } catch (const OperationCanceled&) {
    } catch (const std::exception& e) {
        LogFailure(*this, e);
    }
    // The element hung under the root during the play and may have been destroyed with it, in
    // which case there is nothing left to hide or move.
    if (IsDestroyed()) co_return;
    GetGameObject().SetActive(false);
    // A sequence that went while its element played (with the skill that made it) leaves nothing to
    // return to: the element goes too rather than linger hidden at the scene's root.
    if (!previousParent) {
        platform::Object::Destroy(GetGameObject());
        co_return;
    }
    ApplyRoot(&own, previousParent.TryGet());
}

// Plays one particle effect and completes when its particles have come and gone. It waits in two
// stages because the count may still be zero just after Play, and a single wait for zero would
// then end at once. Both stages have a timeout, which logs a warning and lets the play end
// normally. An empty handle completes immediately.
Task<void> AbstractVFX::PlayEffect(Handle<platform::ParticleSystem> player, float playRate, CancellationToken ct) {
    if (!player) co_return;
    // Stops the waits when either the caller's token or this component's own life ends.
    auto linked = platform::CancellationTokenSource::CreateLinked(ct, LifetimeToken());
    const auto token = linked.Token();
    // Taken now because the player may be destroyed by the time a warning needs its name.
    const std::string name = player->GetGameObject().Name();
    auto live = [player]() { return player && player->IsActiveAndEnabled() && player->ParticleCount() > 0; };
    // A player that is destroyed or disabled does not count as finished; the wait then ends by
    // cancellation or by the timeout.
    auto gone = [player]() { return player && player->IsActiveAndEnabled() && player->ParticleCount() == 0; };
    try {
        player->SetPlayRate(playRate);
        player->Reinitialise();
        player->Play();
        co_await platform::NextFrame(token);
        bool appeared = false;
        {
            auto race = platform::CancellationTokenSource::CreateLinked({token});
            // The winner is the index in the list: 0 is the condition, 1 the timeout. Cancelling
            // the race afterwards releases the loser, which would otherwise keep waiting.
            const auto winner = co_await platform::WhenAny(
                {platform::WaitUntil(live, race.Token()),
                 platform::Delay(AppearTimeoutSeconds, platform::TimeKind::Scaled, race.Token())});
            appeared = winner == 0 && !token.IsCancellationRequested();
            race.Cancel();
        }
        // Checked before the warning, so that a cancelled play is not reported as a timeout.
        token.ThrowIfCancellationRequested();
        if (!appeared || !player) {
            Log::Warning("VFX appear timeout {} {}", name, player ? player->DisplayText() : std::string("(destroyed)"));
        } else {
            auto race = platform::CancellationTokenSource::CreateLinked({token});
            const auto winner = co_await platform::WhenAny(
                {platform::WaitUntil(gone, race.Token()),
                 platform::Delay(FinishTimeoutSeconds, platform::TimeKind::Scaled, race.Token())});
            race.Cancel();
            token.ThrowIfCancellationRequested();
            if (winner == 1)
                Log::Warning("VFX finish timeout {} {}", name,
                             player ? player->DisplayText() : std::string("(destroyed)"));
        }
    } catch (const OperationCanceled&) {
    } catch (const std::exception& e) {
        LogFailure(*this, e);
    }
    linked.Dispose();
}

// --- element kinds -----------------------------------------------------------------------------------

Task<void> VFXGroup::ExecuteVFX(VFXSequenceProperties properties, VFXSequenceSettings, CancellationToken ct) {
    // The players run side by side and the group lasts as long as the slowest one. PlayEffect logs
    // its own errors, so one failing player does not cut the others short.
    std::vector<Task<void>> plays;
    for (const auto& player : effectsList) plays.push_back(PlayEffect(player, properties.playRate, ct));
    if (!plays.empty()) co_await platform::WhenAll(std::move(plays));
}

// This only tells the players to stop; it cancels no token. A PlayEffect in progress still ends
// through its own waits.
void VFXGroup::StopVFX() {
    for (const auto& player : effectsList)
        if (player) player->Stop();
}

Task<void> VFXChain::ExecuteVFX(VFXSequenceProperties properties, VFXSequenceSettings settings, CancellationToken ct) {
    auto* root = properties.root.TryGet();
    auto* target = properties.target.TryGet();
    // PlayVFX catches and logs this, then hides the element as after a normal play.
    if (root == nullptr || target == nullptr) throw std::invalid_argument("VFXChain: a beam needs a root and a target");
    Transform& from = GetRootTransform(*root, settings.unitAnchor);
    // The far end goes to the target's body whatever anchor the settings name; that setting
    // applies to the near end.
    Transform& to = GetRootTransform(*target, UnitAnchor::Body);
    // The two ends become children of the anchors, so the beam follows when either side moves.
    Transform* fromPrevious = fromBind ? ApplyRoot(&fromBind->GetTransform(), &from) : nullptr;
    Transform* toPrevious = toBind ? ApplyRoot(&toBind->GetTransform(), &to) : nullptr;
    // Sets the beam's ends before the effect starts, so it does not begin with ends from before
    // the move.
    LateUpdate();
    try {
        co_await PlayEffect(effect, properties.playRate, ct);
    } catch (const OperationCanceled&) {
    } catch (const std::exception& e) {
        LogFailure(*this, e);
    }
    if (fromBind) ApplyRoot(&fromBind->GetTransform(), fromPrevious);
    if (toBind) ApplyRoot(&toBind->GetTransform(), toPrevious);
}

void VFXChain::LateUpdate() {
    if (effect && fromBind && toBind)
        effect->SetBeamEnds(fromBind->GetTransform().Position(), toBind->GetTransform().Position());
}

void VFXChain::StopVFX() { throw std::logic_error(fmt::format("StopVFX is not implemented for {}", DisplayText())); }

Transform* VFXProjectile::GetVFXRoot(const VFXSequenceProperties&, const VFXSequenceSettings&) {
    // Gives the flight a fresh object without a parent, in place of the caster's anchor. The
    // element hangs under it, so moving this one object carries the particles along.
    auto& object = GameObject::Create("ProjectileRoot");
    _projectileRoot = Handle<GameObject>(object);
    return &object.GetTransform();
}

void VFXProjectile::StopVFX() {
    throw std::logic_error(fmt::format("StopVFX is not implemented for {}", DisplayText()));
}

// The flight time depends on hex distance alone, rounded up to whole ticks: distance 1 gives 1.73,
// so 2 ticks, and distance 3 gives 5.20, so 6. Distance 0 would give 0, which MoveProjectile rules
// out before it divides by the tick count.
int VFXProjectile::FlightTicks(int distance) {
    return static_cast<int>(std::ceil(2.0f * (static_cast<float>(distance) * 0.8660254f)));
}

Task<void> VFXProjectile::ExecuteVFX(VFXSequenceProperties properties, VFXSequenceSettings settings,
                                     CancellationToken ct) {
    // The particles are not awaited, because the flight decides when the projectile is done. The
    // token follows the projectile's root, so destroying that root below also ends this play.
    PlayEffect(effect, properties.playRate, ct).Forget();
    CancellationToken flight;
    // The flight is bound to the target's life, not to the caster's.
    if (auto* target = properties.target.TryGet()) flight = target->GetGameObject().LifetimeToken();
    try {
        co_await MoveProjectile(properties, settings, flight);
    } catch (const OperationCanceled&) {
    } catch (const std::exception& e) {
        LogFailure(*this, e);
    }
    if (auto* moving = _projectileRoot.TryGet()) platform::Object::Destroy(*moving);
}

void VFXProjectile::UpdateRotation(const glm::vec3& destination) {
    auto* moving = _projectileRoot.TryGet();
    if (moving == nullptr) return;
    glm::vec3 direction = destination - moving->GetTransform().Position();
    // Dropping the height keeps the projectile level while it turns towards its destination.
    direction.y = 0.0f;
    // At the destination the direction has almost no length, and normalising it would give an
    // unusable rotation, so the last one is kept.
    if (glm::dot(direction, direction) <= 0.000001f) return;
    moving->GetTransform().SetRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f)));
}

Task<void> VFXProjectile::MoveProjectile(VFXSequenceProperties properties, VFXSequenceSettings settings,
                                         CancellationToken ct) {
    auto* root = properties.root.TryGet();
    auto* target = properties.target.TryGet();
    auto* moving = _projectileRoot.TryGet();
    if (root == nullptr || target == nullptr || moving == nullptr)
        throw std::invalid_argument("VFXProjectile: a flight needs a root and a target");
    const glm::vec3 from = GetRootTransform(*root, settings.unitAnchor).Position();
    const int distance = Hexagonal::HexDistance(root->Position(), target->Position());
    // Root and target share a hex, so there is no path to fly; the projectile waits one frame and
    // is done.
    if (distance < 1) {
        co_await platform::NextFrame();
        co_return;
    }
    struct Flight {
        int ticks = 1;
        int currentTick = 0;
        double lastTickTime = 0.0;
        glm::vec3 from{0.0f}, posA{0.0f}, posB{0.0f}, last{0.0f};
        std::uint64_t lastStepTick = 0;
        Handle<PositionObject> target;
        platform::TaskCompletionSource<void> done;

        // Follows a moving target and remembers where it last stood, so the path keeps an end once
        // the target is gone.
        glm::vec3 Destination() {
            if (auto* alive = target.TryGet()) last = alive->GetTransform().Position();
            return last;
        }
        // The point after k ticks on the straight line from the start to the target's present
        // position. With 6 ticks, k = 3 is the halfway point. If the target moves, later points
        // shift with it.
        glm::vec3 At(int k) {
            const float t = std::clamp(static_cast<float>(k) / static_cast<float>(ticks), 0.0f, 1.0f);
            return from + (Destination() - from) * t;
        }
    };
    // Shared, since the tick handler and the frame hook both keep and change this state next to
    // the coroutine.
    auto flight = std::make_shared<Flight>();
    flight->ticks = FlightTicks(distance);
    flight->from = from;
    flight->target = properties.target;
    flight->lastTickTime = platform::Time::Now();
    flight->posA = flight->At(0);
    flight->posB = flight->At(1);
    UpdateRotation(flight->Destination());
    moving->GetTransform().SetPosition(flight->posA);
    flight->lastStepTick = Combat::CurrentTickCounter();

    const Handle<GameObject> movingHandle(moving);
    auto tick = Combat::GameProjectileTick.Subscribe(*this, [flight, movingHandle, ct](float) {
        const auto counter = Combat::CurrentTickCounter();
        // A step with the same counter as the previous one, or as the start of the flight, is
        // logged but still counts as a step.
        if (counter == flight->lastStepTick) Log::Info("Iteration: movement step out of sync");
        flight->lastStepTick = counter;
        // When the target goes, the flight completes normally at the next projectile tick, without
        // jumping to the destination.
        if (ct.IsCancellationRequested()) {
            flight->done.TrySetResult();
            return;
        }
        flight->currentTick += 1;
        flight->lastTickTime = platform::Time::Now();
        // Over 6 ticks, steps 1 to 5 set up the stretch to the next point, and step 6 lands
        // exactly on the destination and completes the flight.
        if (flight->currentTick < flight->ticks) {
            flight->posA = flight->At(flight->currentTick);
            flight->posB = flight->At(flight->currentTick + 1);
        } else {
            if (auto* object = movingHandle.TryGet()) object->GetTransform().SetPosition(flight->Destination());
            flight->done.TrySetResult();
        }
    });
    const Handle<VFXProjectile> self(this);
    auto frame = platform::FrameLoop::AddHook(platform::FramePhase::Input, [flight, movingHandle, self, ct] {
        if (flight->done.IsCompleted() || ct.IsCancellationRequested()) return;
        auto* object = movingHandle.TryGet();
        if (object == nullptr) return;
        const glm::vec3 destination = flight->Destination();
        if (self) self->UpdateRotation(destination);
        // The share of the current tick that has passed, used to glide from posA to posB: 0.05
        // into a tick of 0.1 gives half the stretch. The clamp holds the projectile at posB when
        // the next tick is late, and a tick length of zero goes straight there.
        const float alpha =
            Combat::GameTickDelay > 0.0f
                ? std::clamp(static_cast<float>(platform::Time::Now() - flight->lastTickTime) / Combat::GameTickDelay,
                             0.0f, 1.0f)
                : 1.0f;
        object->GetTransform().SetPosition(flight->posA + (flight->posB - flight->posA) * alpha);
    });
    try {
        co_await flight->done.GetTask();
    } catch (...) {
        // Both callbacks are released on failure as well as on success, so neither keeps moving
        // the object after the flight.
        tick.Reset();
        frame.Reset();
        throw;
    }
    tick.Reset();
    frame.Reset();
}

// --- sequences ---------------------------------------------------------------------------------------

Task<void> VFXSequenceElement::PlaySequenceElement(const VFXSequenceProperties& properties) const {
    if (!vfx) return Task<void>::CompletedTask();
    // PlayVFX takes both arguments by value, so the coroutine does not depend on the caller's
    // reference after it suspends.
    return vfx->PlayVFX(properties, settings);
}

void VFXSequenceElement::StopSequenceElement() const {
    if (vfx) vfx->StopVFX();
}

void VFXSequence::Awake() {
    for (const auto& element : sequenceElements)
        if (element.vfx) element.vfx->GetGameObject().SetActive(false);
}

Task<void> VFXSequence::PlaySequence(VFXSequenceProperties properties) {
    GetGameObject().SetActive(true);
    std::vector<Task<void>> plays;
    // Loops over a copy, so starting an element cannot disturb the iteration through the member
    // list.
    const auto elements = sequenceElements;
    for (const auto& element : elements) plays.push_back(element.PlaySequenceElement(properties));
    if (!plays.empty()) co_await platform::WhenAll(std::move(plays));
    // The sequence may have been destroyed during the wait, so it is checked before it removes
    // itself.
    if (!IsDestroyed() && HasGameObject() && !GetGameObject().IsDestroyed()) platform::Object::Destroy(GetGameObject());
}

void VFXSequence::StopSequence() {
    for (const auto& element : sequenceElements) element.StopSequenceElement();
}

// --- templates ---------------------------------------------------------------------------------------

VFXSequence& VFXSequenceTemplate::Instantiate(GameObject* parent) const {
    auto& root = GameObject::Create(name.empty() ? std::string("VFXSequence") : name, parent);
    // The tree is built hidden; PlaySequence turns on the root, and PlayVFX turns on an element
    // once its delay is over.
    root.SetActive(false);
    std::vector<VFXSequenceElement> elements;
    for (const auto& element : this->elements) {
        auto& object = GameObject::Create(element.name.empty() ? std::string("Element") : element.name, root);
        object.GetTransform().SetLocalScale(element.scale);
        auto makePlayer = [&object, &element](const std::shared_ptr<const platform::ParticleEffect>& asset) {
            auto& holder = GameObject::Create(asset ? asset->Name() : std::string("Effect"), object);
            // The offset sits on the holder and not on the element, because ApplyRoot resets the
            // element's local position to zero when it changes parent.
            holder.GetTransform().SetLocalPosition(element.offset);
            auto& player = holder.AddComponent<platform::ParticleSystem>();
            player.SetEffect(asset);
            return Handle<platform::ParticleSystem>(player);
        };
        VFXSequenceElement made;
        made.settings = element.settings;
        switch (element.kind) {
            case VFXElementTemplate::Kind::Group: {
                auto& group = object.AddComponent<VFXGroup>();
                for (const auto& asset : element.effects) group.effectsList.push_back(makePlayer(asset));
                made.vfx = Handle<AbstractVFX>(group);
                break;
            }
            case VFXElementTemplate::Kind::Chain: {
                auto& chain = object.AddComponent<VFXChain>();
                // A chain or a projectile plays only the first effect of its template, while a
                // group gets a player for each entry.
                if (!element.effects.empty()) chain.effect = makePlayer(element.effects.front());
                chain.fromBind = Handle<GameObject>(GameObject::Create("From", object));
                chain.toBind = Handle<GameObject>(GameObject::Create("To", object));
                made.vfx = Handle<AbstractVFX>(chain);
                break;
            }
            case VFXElementTemplate::Kind::Projectile: {
                auto& projectile = object.AddComponent<VFXProjectile>();
                if (!element.effects.empty()) projectile.effect = makePlayer(element.effects.front());
                made.vfx = Handle<AbstractVFX>(projectile);
                break;
            }
        }
        object.SetActive(false);
        elements.push_back(made);
    }
    auto& sequence = root.AddComponent<VFXSequence>();
    sequence.sequenceElements = std::move(elements);
    return sequence;
}

// Lists the effects in template order. Empty entries are dropped, and an effect used twice appears
// twice.
std::vector<std::shared_ptr<const platform::ParticleEffect>> VFXSequenceTemplate::Assets() const {
    std::vector<std::shared_ptr<const platform::ParticleEffect>> assets;
    for (const auto& element : elements)
        for (const auto& asset : element.effects)
            if (asset) assets.push_back(asset);
    return assets;
}

}  // namespace Game::VFX
