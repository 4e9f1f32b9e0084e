/*
 * Keeps the tree of objects through creation, moves between parents and scenes, activation and
 * destruction. An attached object is owned by its parent's child list or its scene's root list,
 * while _parent and _scene are plain pointers back, so a move has to carry the shared pointer from
 * one list to the other. Changes of activity travel down the tree and reach the components through
 * RefreshActivation. Passes that run component callbacks walk copies of the lists, because a
 * callback may add, remove or destroy entries.
 */
#include "platform/scene/GameObject.h"

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

std::shared_ptr<GameObject> GameObject::MakeObject(std::string name) {
    auto object = std::make_shared<GameObject>(Token{});
    object->SetName(std::move(name));
    return object;
}

GameObject& GameObject::Adopt(std::shared_ptr<GameObject> object, GameObject* parent) {
    // Taken before the shared pointer is moved into a list, after which `object` is empty.
    GameObject& reference = *object;
    if (parent != nullptr) {
        if (parent->IsDestroyed()) throw MissingObjectError("GameObject.Create: the parent is destroyed");
        object->_parent = parent;
        object->SetSceneRecursively(parent->_scene);
        // Starts from the parent's activity, so that components attached under an inactive parent
        // stay asleep until it is activated.
        object->_activeInHierarchy = parent->_activeInHierarchy;
        parent->_children.push_back(std::move(object));
        parent->NotifyChildrenChanged();
    } else {
        // Without a parent, the object becomes a root of the scene being built, if there is one,
        // and otherwise of the active scene.
        Scene* scene = SceneManager::BuildingScene();
        if (scene == nullptr) scene = &SceneManager::ActiveScene();
        object->SetSceneRecursively(scene);
        scene->AddRoot(std::move(object));
    }
    return reference;
}

void GameObject::AttachTransform(std::shared_ptr<Transform> transform) {
    _transform = transform;
    Attach(std::move(transform));
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    if (IsDestroyed()) throw MissingObjectError("AddComponent: the object is destroyed");
    component->_gameObject = this;
    component->SetName(Name());
    Component* raw = component.get();
    _components.push_back(std::move(component));
    // Comes last because it may run Awake and OnEnable at once, and these may already ask for the
    // object, the name or the other components.
    raw->RefreshActivation();
}

GameObject& GameObject::Child(std::size_t index) const {
    if (index >= _children.size()) throw std::out_of_range("GameObject.Child: index out of range");
    return *_children[index];
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (IsDestroyed()) throw MissingObjectError("SetParent: the object is destroyed");
    // A cycle would leave the objects in it owning each other, cut off from every scene, and the
    // walks up and down the tree would not end.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this)))
        throw std::invalid_argument("SetParent: an object cannot be its own ancestor");

    // Read before the move, since the world values depend on the old chain of parents.
    const glm::vec3 worldPosition = _transform->Position();
    const glm::quat worldRotation = _transform->Rotation();
    const glm::vec3 worldScale = _transform->LossyScale();

    std::shared_ptr<GameObject> self;
    GameObject* oldParent = _parent;
    if (_parent != nullptr) {
        auto& siblings = _parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
        // Keeps the object alive between the two lists; the pointer about to be erased may be its
        // only owner.
        self = *it;
        siblings.erase(it);
    } else if (_scene != nullptr) {
        self = _scene->RemoveRoot(this);
    }
    // Reached with no owner found, as for an object that has neither a parent nor a scene.
    if (!self) self = std::static_pointer_cast<GameObject>(shared_from_this());

    _parent = parent;
    if (parent != nullptr) {
        SetSceneRecursively(parent->_scene);
        parent->_children.push_back(std::move(self));
    } else {
        // An object that becomes a root stays in its own scene; the active scene serves only one
        // that has none.
        Scene* scene = _scene != nullptr ? _scene : &SceneManager::ActiveScene();
        SetSceneRecursively(scene);
        scene->AddRoot(std::move(self));
    }

    if (worldPositionStays) {
        const Transform* newParent = _transform->Parent();
        if (newParent != nullptr) {
            // The local values are worked out from the new parent: a world x of 5 under an
            // unrotated, unscaled parent at x 3 becomes a local x of 2. The scale is divided per
            // axis, so 2 under a parent of 4 becomes 0.5.
            _transform->SetLocalPosition(newParent->InverseTransformPoint(worldPosition));
            _transform->SetLocalRotation(glm::inverse(newParent->Rotation()) * worldRotation);
            _transform->SetLocalScale(worldScale / newParent->LossyScale());
        } else {
            _transform->SetLocalPosition(worldPosition);
            _transform->SetLocalRotation(worldRotation);
            _transform->SetLocalScale(worldScale);
        }
    }
    // Needed above all when the world position does not stay: no setter has run, yet the new
    // parent changes the world values.
    _transform->Invalidate();
    NotifyParentChanged();
    if (oldParent != nullptr) oldParent->NotifyChildrenChanged();
    if (parent != nullptr) parent->NotifyChildrenChanged();
    // Activity follows last, so components that wake or go to sleep here find the tree already in
    // its new shape.
    UpdateActiveInHierarchy(parent == nullptr || parent->_activeInHierarchy);
}

int GameObject::SiblingIndex() const {
    // The last alternative only gives the reference something to bind to; an object without parent
    // or scene is not among its own children, so the result is 0.
    const auto& siblings = _parent != nullptr ? _parent->_children : (_scene != nullptr ? _scene->_roots : _children);
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* siblings = _parent != nullptr ? &_parent->_children : (_scene != nullptr ? &_scene->_roots : nullptr);
    if (siblings == nullptr) return;
    auto it = std::find_if(siblings->begin(), siblings->end(), [this](const auto& c) { return c.get() == this; });
    if (it == siblings->end()) return;
    auto self = *it;
    siblings->erase(it);
    // The index counts positions after the object has been taken out: in A, B, C, moving A to 1
    // gives B, A, C. Anything too large means the end, which SetAsLastSibling relies on, and a
    // negative index means the front.
    const auto clamped = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(siblings->size()));
    siblings->insert(siblings->begin() + clamped, std::move(self));
    if (_parent != nullptr) _parent->NotifyChildrenChanged();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

// Follows the path one name per level, so "a/b" looks for b under the child a. If several children
// share a name, the next is tried when the rest of the path is not found under the first. Inactive
// objects are found too, unlike in FindByName.
GameObject* GameObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : _children) {
        if (child->IsDestroyed() || child->Name() != head) continue;
        if (slash == std::string_view::npos) return child.get();
        if (auto* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* object = _parent; object != nullptr; object = object->_parent)
        if (object == &ancestor) return true;
    return false;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || IsDestroyed()) return;
    _activeSelf = active;
    UpdateActiveInHierarchy(_parent == nullptr || _parent->_activeInHierarchy);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && _activeSelf;
    // Ends the walk where nothing changes, as everything below depends only on this value.
    // Switching on an object under an inactive parent thus only records _activeSelf, which counts
    // once the parent becomes active.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    if (_scene != nullptr && _scene->IsBuilding()) {
        for (const auto& child : _children) child->UpdateActiveInHierarchy(now);
        return;
    }
    // Activation wakes and enables parents before children; deactivation disables them the same way.
    auto components = _components;
    for (const auto& component : components) component->RefreshActivation();
    auto children = _children;
    for (const auto& child : children) child->UpdateActiveInHierarchy(now);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("GameObject.SetLayer: layer must be 0 to 31");
    _layer = layer;
}

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (const auto& child : _children) child->SetLayerRecursively(layer);
}

void GameObject::DontDestroyOnLoad(GameObject& object) {
    if (object._parent != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root objects: {}", object.DisplayText());
        return;
    }
    Scene& persistent = SceneManager::PersistentScene();
    if (object._scene == &persistent) return;
    // The returned pointer keeps the object alive until AddRoot takes it over; without one there
    // is nothing to move.
    auto self = object._scene != nullptr ? object._scene->RemoveRoot(&object) : nullptr;
    if (!self) return;
    object.SetSceneRecursively(&persistent);
    persistent.AddRoot(std::move(self));
}

// Searches depth first, scene by scene, and returns the first match. An inactive or destroyed
// object hides its whole subtree from the search.
GameObject* GameObject::FindByName(std::string_view name) {
    std::function<GameObject*(GameObject&)> search = [&](GameObject& object) -> GameObject* {
        if (object.IsDestroyed() || !object.ActiveInHierarchy()) return nullptr;
        if (object.Name() == name) return &object;
        for (const auto& child : object._children)
            if (auto* found = search(*child)) return found;
        return nullptr;
    };
    for (Scene* scene : SceneManager::LoadedScenes())
        for (const auto& root : scene->Roots())
            if (auto* found = search(*root)) return found;
    return nullptr;
}

void GameObject::SetSceneRecursively(Scene* scene) {
    _scene = scene;
    for (const auto& child : _children) child->SetSceneRecursively(scene);
}

void GameObject::NotifyParentChanged() {
    auto components = _components;
    for (const auto& component : components)
        if (!component->IsDestroyed()) component->OnTransformParentChanged();
}

void GameObject::NotifyChildrenChanged() {
    auto components = _components;
    for (const auto& component : components)
        if (!component->IsDestroyed()) component->OnTransformChildrenChanged();
}

// Refreshes a whole subtree, parents before children, which makes up for the wake-ups that
// RefreshActivation skips while a scene is being built.
void GameObject::WakeComponents() {
    auto components = _components;
    for (const auto& component : components) component->RefreshActivation();
    auto children = _children;
    for (const auto& child : children) child->WakeComponents();
}

void GameObject::DetachComponent(Component* component) {
    if (component == _transform.get() && !IsDestroyed()) return;  // the transform goes only with its object
    std::erase_if(_components, [component](const auto& c) { return c.get() == component; });
}

void GameObject::RemoveChild(GameObject* child) {
    std::erase_if(_children, [child](const auto& c) { return c.get() == child; });
}

void GameObject::DestroyNow() {
    if (IsDestroyed()) return;
    // Removal from the parent or scene below may drop the last other reference, and the function
    // still uses its members then.
    auto keep = std::static_pointer_cast<GameObject>(shared_from_this());
    // Children go first, so that nothing below an object outlives it.
    auto children = _children;
    // Each child erases itself from _children through RemoveChild, so the loop cannot run over the
    // list itself.
    for (const auto& child : children) child->DestroyNow();
    auto components = _components;
    // Components go in reverse order of attachment, so a later one can still use an earlier one in
    // its OnDestroy.
    for (auto it = components.rbegin(); it != components.rend(); ++it)
        if (it->get() != _transform.get()) (*it)->DestroyNow();
    // Has to come before the transform's DestroyNow, which refuses to run while the object still
    // counts as alive.
    Object::DestroyNow();
    _transform->DestroyNow();
    _components.clear();
    _children.clear();
    if (_parent != nullptr) {
        GameObject* parent = _parent;
        _parent = nullptr;
        parent->RemoveChild(this);
        // A parent in the middle of its own DestroyNow is not yet marked as destroyed while its
        // children go, so its components are still told of each one.
        if (!parent->IsDestroyed()) parent->NotifyChildrenChanged();
    } else if (_scene != nullptr) {
        _scene->RemoveRoot(this);
    }
}

}  // namespace platform
