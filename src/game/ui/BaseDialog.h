#pragma once
// The view half of every screen that sits above the scene: a UI component on the root of a dialog's
// tree. Open dialogs form one stack, oldest first; the topmost is always visible, and a dialog below
// stays visible only while the one above it asks for that. A dialog closes in two stages: the first
// takes it off the stack at once, the second plays its hide and destroys it. A mediator (a plain logic
// object) fills the view and hears its button codes.

#include "platform/core/Cancellation.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/input/PointerHitFilter.h"
#include "platform/ui/UIBehaviour.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Button;
}

namespace Game {

enum class DialogActivity : int { Normal = 0, AssetsWait = 1, Blocked = 2, Closed = 3 };

// Receives the numeric codes of buttons below it.
class IButtonVariance {
public:
    virtual ~IButtonVariance() = default;
    virtual void OnButtonVariance(unsigned variance, const std::any& data) = 0;
};

class BaseDialog;

// The two close stages of a dialog: handlers in the order added, taken all at once by Close.
class DialogCloseEvent {
public:
    using Handler = std::function<void()>;
    std::uint64_t Add(Handler handler) {
        _handlers.emplace_back(++_nextId, std::move(handler));
        return _nextId;
    }
    void Remove(std::uint64_t id) {
        std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
    }
    bool HasHandlers() const { return !_handlers.empty(); }
    std::vector<std::pair<std::uint64_t, Handler>> Take() { return std::exchange(_handlers, {}); }

private:
    std::vector<std::pair<std::uint64_t, Handler>> _handlers;
    std::uint64_t _nextId = 0;
};

class BaseDialogMediator {
public:
    virtual ~BaseDialogMediator() = default;
    virtual void OnShow() {}
    virtual bool OnReShow() { return true; }
    virtual void OnRemove() {}
    virtual void OnPause(bool) {}
    // Called by the dialog service with the view it was linked to.
    virtual void InitWith(BaseDialog& dialog) = 0;
};

template <typename T>
class DialogMediator : public BaseDialogMediator {
public:
    // The view while it lives; a closed view may already be gone.
    platform::Handle<T> Dialog;
    virtual void OnInit(T&) {}
    void InitWith(BaseDialog& dialog) override;
};

class BaseDialog : public platform::UIBehaviour, public IButtonVariance, public platform::IPointerHitFilter {
public:
    using VarianceHandlerType = std::function<void(unsigned, const std::any&)>;

    // The stack of open dialogs, oldest first.
    static std::vector<platform::Handle<BaseDialog>>& List();
    // The shared dim background, a sibling of the dialogs under the dialog container.
    static platform::Handle<platform::GameObject> Bg;

    platform::Handle<platform::Button> CloseBt;
    std::string OpenSoundEvent;
    DialogActivity Activity = DialogActivity::Normal;
    std::shared_ptr<BaseDialogMediator> Mediator;
    unsigned Id = 0;
    bool ShowBackground = true;
    bool ShowNextSibling = false;
    // Set in the template of a dialog that shows what the player received: for a moment after it
    // appears its close button takes no tap, so the second tap of a quick double tap on whatever opened
    // it cannot close it before it was seen.
    bool IgnoresOpeningTaps = false;
    bool IsClosed = false;
    DialogCloseEvent OnClose;
    DialogCloseEvent OnLateClose;
    VarianceHandlerType VarianceHandler;

    bool IsShowBackground() const { return ShowBackground; }
    bool IsShowNextSibling() const { return ShowNextSibling; }

    bool AcceptsPointerHit(glm::vec2 screenPoint, const platform::Camera* camera) const override;
    void OnButtonVariance(unsigned variance, const std::any& data) override;
    virtual void OnPause(bool) {}

    // Closes the dialog. Fails when its close stages are not hooked, so also on a second call.
    virtual void Close();
    void OnRemove() { VarianceHandler = nullptr; }

    // Re-applies visibility and the background after any change of the stack.
    static void OnChanged();

    // Waits for one firing of the event: true when it fired, false when the token was cancelled first.
    static platform::Task<bool> WaitForEvent(platform::Event<>& event, platform::CancellationToken token);
};

template <typename T>
void DialogMediator<T>::InitWith(BaseDialog& dialog) {
    auto& typed = dynamic_cast<T&>(dialog);
    Dialog = platform::Handle<T>(&typed);
    OnInit(typed);
}

}  // namespace Game
