#pragma once
// The base of everything that lives in a scene. An object is owned by its scene (or its parent), is
// destroyed at the end of the frame in which Destroy is called, and is referred to across frames only
// through a Handle, which turns false once the object is destroyed.

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace platform {

class CancellationToken;

// Thrown when a destroyed object is used through a handle, or a missing service is asked for.
class MissingObjectError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // True from the moment destruction takes effect; the memory may live on while a member coroutine runs.
    bool IsDestroyed() const { return _destroyed; }
    // True once Destroy was asked for, though it takes effect only at the end of the frame.
    bool IsDestroyRequested() const { return _destroyRequested; }

    // "name (Type)", used in log lines.
    std::string DisplayText() const;

    // Cancelled when the object is destroyed; long-lived loops of the object link to it.
    CancellationToken LifetimeToken();

    // Asks for destruction at the end of the current frame. Destroying twice is harmless.
    static void Destroy(Object* object);
    static void Destroy(Object& object) { Destroy(&object); }

    // Shared ownership of a live object, for rules that must still read it after its destruction.
    template <typename T>
    std::shared_ptr<T> SharedFrom() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

protected:
    // Runs the destruction now: subclasses call their callbacks, detach and then call the base.
    virtual void DestroyNow();
    friend class FrameLoop;
    friend class ObjectDestroyQueue;

private:
    struct Lifetime;
    std::string _name;
    bool _destroyed = false;
    bool _destroyRequested = false;
    std::unique_ptr<Lifetime> _lifetime;
};

// A checked weak reference to an object. It is false once the object is destroyed, and using it then
// throws MissingObjectError. Raw pointers and references to objects live for one call only; anything
// kept across frames is a Handle.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {  // NOLINT(google-explicit-constructor): a handle stands in for a pointer
        if (object != nullptr) Reset(object);
    }
    Handle(T& object) { Reset(&object); }  // NOLINT(google-explicit-constructor)
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : _weak(other.Weak()), _raw(other.RawUnchecked()) {}  // NOLINT

    explicit operator bool() const { return TryGet() != nullptr; }
    bool IsAlive() const { return TryGet() != nullptr; }

    // The object, or null when it is gone.
    T* TryGet() const {
        if (_raw == nullptr) return nullptr;
        auto locked = _weak.lock();
        if (!locked || static_cast<const Object*>(locked.get())->IsDestroyed()) return nullptr;
        return _raw;
    }
    T* Get() const {
        T* object = TryGet();
        if (object == nullptr)
            throw MissingObjectError(std::string("Handle<") + typeid(T).name() + ">: object is destroyed");
        return object;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    void Reset() {
        _weak.reset();
        _raw = nullptr;
    }

    template <typename U>
    bool operator==(const Handle<U>& other) const {
        return static_cast<const void*>(_raw) == static_cast<const void*>(other.RawUnchecked());
    }
    bool operator==(const T* other) const { return _raw == other; }

    const std::weak_ptr<Object>& Weak() const { return _weak; }
    // The pointer as stored, without checking; for comparisons and hashing only.
    T* RawUnchecked() const { return _raw; }

private:
    void Reset(T* object) {
        _weak = static_cast<Object*>(object)->weak_from_this();
        _raw = object;
    }

    std::weak_ptr<Object> _weak;
    T* _raw = nullptr;
};

}  // namespace platform

namespace platform {
// Carries out the destructions asked for during the frame; the frame loop calls it at the frame's end.
void ProcessPendingDestroys();
void ClearPendingDestroys();
}  // namespace platform
