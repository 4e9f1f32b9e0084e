/*
 * Keeps the stack of open dialogs and the screen in step: one pass from the newest dialog down
 * decides which views are active and which one the shared background sits under. Closing empties
 * both handler lists before running them in order, and waiting on an event turns its first firing,
 * or a cancellation, into a bool.
 */
#include "game/ui/BaseDialog.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Game {

using platform::GameObject;
using platform::Handle;

Handle<GameObject> BaseDialog::Bg;

std::vector<Handle<BaseDialog>>& BaseDialog::List() {
    static std::vector<Handle<BaseDialog>> list;
    return list;
}

bool BaseDialog::AcceptsPointerHit(glm::vec2, const platform::Camera*) const {
    return Activity == DialogActivity::Normal;
}

void BaseDialog::OnButtonVariance(unsigned variance, const std::any& data) {
    if (VarianceHandler) VarianceHandler(variance, data);
}

void BaseDialog::Close() {
    if (!OnClose.HasHandlers()) throw std::logic_error(fmt::format("null OnClose when Close, this: {}", DisplayText()));
    if (!OnLateClose.HasHandlers())
        throw std::logic_error(fmt::format("null OnLateClose when Close, this: {}", DisplayText()));
    // Both lists are emptied before any handler runs, so a handler that calls Close again gets the
    // exception above instead of running the stages twice.
    auto first = OnClose.Take();
    auto second = OnLateClose.Take();
    // A failing handler ends only its own stage; the caller of Close never sees it.
    for (auto& [id, handler] : first) platform::FrameLoop::Guarded("BaseDialog.OnClose", handler);
    for (auto& [id, handler] : second) platform::FrameLoop::Guarded("BaseDialog.OnLateClose", handler);
}

namespace {

// Puts the background directly below the dialog, wherever it stood among the siblings before.
void PlaceBelow(GameObject& bg, GameObject& dialog) {
    if (bg.Parent() != dialog.Parent()) return;
    const int dialogIndex = dialog.SiblingIndex();
    const int bgIndex = bg.SiblingIndex();
    // Taking the background out shifts later siblings down by one. From 1 with the dialog at 4 it
    // goes to 3 and the dialog stays at 4; from 5 with the dialog at 2 it goes to 2 and pushes the
    // dialog to 3.
    bg.SetSiblingIndex(bgIndex < dialogIndex ? dialogIndex - 1 : dialogIndex);
}

}  // namespace

void BaseDialog::OnChanged() {
    GameObject* bg = Bg.TryGet();
    if (bg != nullptr) bg->SetActive(false);
    bool visible = true;
    auto& list = List();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        BaseDialog* dialog = it->TryGet();
        if (dialog == nullptr || dialog->IsClosed) continue;
        dialog->GetGameObject().SetActive(visible);
        // The background was switched off at the start, so the highest dialog that wants it takes
        // it and lower ones find it active.
        if (dialog->ShowBackground && bg != nullptr && !bg->ActiveSelf()) {
            PlaceBelow(*bg, dialog->GetGameObject());
            bg->SetActive(true);
        }
        visible = dialog->ShowNextSibling;
    }
}

namespace {

struct WaitState {
    platform::TaskCompletionSource<bool> done;
    platform::Subscription listener;
    platform::CancellationRegistration registration;
};

}  // namespace

platform::Task<bool> BaseDialog::WaitForEvent(platform::Event<>& event, platform::CancellationToken token) {
    auto state = std::make_shared<WaitState>();
    // The state owns the listener and the registration; strong captures in their callbacks would
    // make it own itself.
    std::weak_ptr<WaitState> weak = state;
    state->listener = event.Subscribe([weak] {
        if (auto held = weak.lock()) held->done.TrySetResult(true);
    });
    state->registration = token.Register([weak] {
        if (auto held = weak.lock()) held->done.TrySetResult(false);
    });
    auto task = state->done.GetTask();
    // Whichever way the wait ends, the listener and the token registration go with the state.
    task.OnCompleted([state]() mutable {
        state->listener.Reset();
        state->registration.Dispose();
        state.reset();
    });
    return task;
}

}  // namespace Game
