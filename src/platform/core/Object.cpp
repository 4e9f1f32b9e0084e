#include "platform/core/Object.h"

#include "platform/core/Cancellation.h"
#include "platform/core/Log.h"

#include <cstdlib>
#include <vector>

#include <cxxabi.h>

namespace platform {

struct Object::Lifetime {
    CancellationTokenSource source;
};

namespace {

std::vector<std::shared_ptr<Object>>& PendingDestroys() {
    static std::vector<std::shared_ptr<Object>> pending;
    return pending;
}

std::string Demangle(const char* name) {
    int status = 0;
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && readable != nullptr ? readable : name;
    std::free(readable);
    const auto colon = result.rfind("::");
    return colon == std::string::npos ? result : result.substr(colon + 2);
}

}  // namespace

Object::Object() : _lifetime(std::make_unique<Lifetime>()) {}

Object::~Object() {
    if (_lifetime && !_lifetime->source.IsCancellationRequested()) _lifetime->source.Cancel();
}

std::string Object::DisplayText() const { return _name + " (" + Demangle(typeid(*this).name()) + ")"; }

CancellationToken Object::LifetimeToken() { return _lifetime->source.Token(); }

void Object::Destroy(Object* object) {
    if (object == nullptr || object->_destroyed || object->_destroyRequested) return;
    object->_destroyRequested = true;
    auto shared = object->weak_from_this().lock();
    if (!shared) {
        // Not owned by anything that could outlive this call: nothing can be waiting for the frame's end.
        object->DestroyNow();
        return;
    }
    PendingDestroys().push_back(std::move(shared));
}

void Object::DestroyNow() {
    if (_destroyed) return;
    _destroyed = true;
    _destroyRequested = true;
    _lifetime->source.Cancel();
}

// Runs the destructions asked for during the frame, in the order they were asked for. Destructions asked
// for while these run are carried out in the same pass.
class ObjectDestroyQueue {
public:
    static void Process() {
        auto& pending = PendingDestroys();
        for (std::size_t i = 0; i < pending.size(); ++i) {
            auto object = pending[i];
            try {
                object->DestroyNow();
            } catch (const std::exception& e) {
                Log::Error("Exception while destroying {}: {}", object->DisplayText(), e.what());
            }
        }
        pending.clear();
    }
    static void Clear() { PendingDestroys().clear(); }
};

void ProcessPendingDestroys() { ObjectDestroyQueue::Process(); }
void ClearPendingDestroys() { ObjectDestroyQueue::Clear(); }

}  // namespace platform
