/*
 * Exercises the dialog stack from opening to destruction: which dialogs stay visible, where the
 * shared background sits, what a mediator hears and in which order, and how taps behave while a
 * dialog is closing. Plain builds small test dialogs and Recorder logs the mediator calls they
 * cause. Closing has two stages that the tests keep apart: the dialog leaves BaseDialog::List() at
 * once, while its object lives on until the hide has played. Checks made right after Close look at
 * the first stage, and those after RunFrames at the second. Alerts, event waiting and DialogQueue
 * are tested on the same stack.
 */
#include "UiFixture.h"

#include "game/screens/app/AlertDialog.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"

#include <gtest/gtest.h>

using namespace Game;
using platform::GameObject;

namespace {

// A plain dialog with one coded button, built like every view.
class PlainDialog : public BaseDialog {
public:
    // Filled in by Plain, so that a test can tap the button without searching the hierarchy for
    // it.
    platform::Handle<UIButton> action;
};

// Returns a builder that ShowDialog runs later. The flags are captured by value because Plain has
// returned by then.
DialogTemplate<PlainDialog> Plain(bool showNext, bool showBackground = true, bool animated = true) {
    return [=](GameObject& parent) -> PlainDialog& {
        auto& root = Theme::Fill("Plain", parent);
        auto& dialog = root.GetGameObject().AddComponent<PlainDialog>();
        dialog.ShowNextSibling = showNext;
        dialog.ShowBackground = showBackground;
        if (animated) root.GetGameObject().AddComponent<DialogAnimator>();
        auto& panel = Theme::Panel("Panel", root.GetGameObject());
        panel.GetRectTransform().SetSizeDelta({600, 400});
        auto& button = Theme::Button("Action", panel.GetGameObject(), ButtonKind::Main, "lb_ok", 400);
        // The code and the string come out together at the dialog's VarianceHandler, as its
        // unsigned code and its std::any data.
        button.SetVariance(7);
        button.m_StringData = "abc";
        dialog.action = platform::Handle<UIButton>(&button);
        return dialog;
    };
}

// Writes each callback into a log that belongs to the test, so the order of the calls can be
// compared as one list. The two switches make a callback misbehave: one throws from OnInit, the
// other closes the dialog while ShowDialog is still running.
struct Recorder : DialogMediator<PlainDialog> {
    std::vector<std::string>* calls;
    std::vector<unsigned> codes;
    std::vector<std::any> payloads;
    bool closeOnShow = false;
    bool throwOnInit = false;
    explicit Recorder(std::vector<std::string>* log) : calls(log) {}
    void OnInit(PlainDialog& dialog) override {
        calls->push_back("init");
        // Thrown after "init" is logged and before the handler is set, so the log proves that
        // OnInit was reached although the start failed.
        if (throwOnInit) throw std::runtime_error("broken view");
        dialog.VarianceHandler = [this](unsigned code, const std::any& data) {
            codes.push_back(code);
            payloads.push_back(data);
        };
    }
    void OnShow() override {
        calls->push_back("show");
        if (closeOnShow) Dialog->Close();
    }
    void OnRemove() override { calls->push_back("remove"); }
};

// Reads the object's own flag, which is what the stack switches, whatever the state of its
// parents.
bool Active(const BaseDialog& dialog) { return dialog.GetGameObject().ActiveSelf(); }

}  // namespace

namespace ui_game_test {

TEST_F(DialogTest, VisibilityFollowsShowNextSiblingAndBackgroundSitsDirectlyBelowItsDialog) {
    // A dialog at the bottom that wants no background, so there is something for the background to
    // be placed above.
    CanvasManager::ShowDialog(Plain(false, false));
    auto& a = CanvasManager::ShowDialog(Plain(false));
    auto& b = CanvasManager::ShowDialog(Plain(false, false));
    auto& c = CanvasManager::ShowDialog(Plain(true, false));
    ASSERT_EQ(BaseDialog::List().size(), 4u);
    // C keeps B visible; B does not keep A, even though B is itself visible only thanks to C.
    EXPECT_TRUE(Active(c));
    EXPECT_TRUE(Active(b));
    // B was opened with showNext false, which hides what lies under it. C's true reaches one
    // dialog down and is not passed on.
    EXPECT_FALSE(Active(a));
    // The background follows the topmost dialog that wants it, hidden or not, and lies directly below it.
    auto& bg = *BaseDialog::Bg;
    EXPECT_TRUE(bg.ActiveSelf());
    // The container now holds the first dialog, the background, A, B and C, so A has index 2 and
    // the background 1.
    EXPECT_EQ(bg.SiblingIndex(), a.GetGameObject().SiblingIndex() - 1);

    // Moving it up the container puts it directly below the new owner too, not one place lower.
    auto& d = CanvasManager::ShowDialog(Plain(false));
    // Taking the background out of place 1 moves the dialogs above it down by one; putting it in
    // at 4 leaves D at 5.
    EXPECT_EQ(bg.SiblingIndex(), d.GetGameObject().SiblingIndex() - 1);
    d.Close();
    // The way down counts differently. With the background above it, A stands at index 1, so the
    // background has to take 1 and push A to 2; A's old index minus one would be 0, under the
    // first dialog.
    EXPECT_EQ(bg.SiblingIndex(), a.GetGameObject().SiblingIndex() - 1);

    // With no dialog that wants it, it hides.
    a.Close();
    EXPECT_FALSE(bg.ActiveSelf());
}

TEST_F(DialogTest, CloseLeavesTheStackAtOnceHidesThenDestroysAndASecondCloseFails) {
    std::vector<std::string> calls;
    auto mediator = std::make_shared<Recorder>(&calls);
    auto& below = CanvasManager::ShowDialog(Plain(false));
    auto& top = CanvasManager::ShowDialog(Plain(false), std::shared_ptr<DialogMediator<PlainDialog>>(mediator));
    EXPECT_FALSE(Active(below));
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "show"}));
    EXPECT_EQ(CanvasManager::FindMediator<Recorder>(), mediator);

    // A handle can tell when its object is gone, which the plain reference cannot, so it is taken
    // before the close.
    platform::Handle<PlainDialog> closing(&top);
    top.Close();
    EXPECT_EQ(calls.back(), "remove");
    ASSERT_EQ(BaseDialog::List().size(), 1u);
    EXPECT_TRUE(Active(below));  // before the closed dialog's hide has played
    EXPECT_TRUE(closing);
    EXPECT_TRUE(closing->GetComponent<DialogAnimator>()->IsHiding());
    try {
        // The object still exists here because its hide is playing, so the failure comes from the
        // close itself having been used up.
        closing->Close();
        FAIL() << "a second Close must fail";
    } catch (const std::logic_error& error) {
        // Searches for a part of the message, so the text that follows "this: " is left open.
        EXPECT_NE(std::string(error.what()).find("null OnClose when Close, this: "), std::string::npos);
    }
    RunFrames(30);
    EXPECT_FALSE(closing);
}

TEST_F(DialogTest, CloseAllClosesTopFirstAndEmptiesTheStackBeforeReturning) {
    CanvasManager::CloseAllDialogs();  // nothing open: nothing happens
    std::vector<std::string> order;
    for (int i = 0; i < 3; ++i) {
        auto& dialog = CanvasManager::ShowDialog(Plain(true));
        // The index is captured by value, since the loop variable has moved on by the time the
        // handlers run.
        dialog.OnClose.Add([&order, i] { order.push_back(std::to_string(i)); });
    }
    CanvasManager::CloseAllDialogs();
    // No frame has run yet: the list empties inside the call, while the objects wait for their
    // hides to end.
    EXPECT_TRUE(BaseDialog::List().empty());
    EXPECT_EQ(order, (std::vector<std::string>{"2", "1", "0"}));
    RunFrames(30);
    EXPECT_EQ(manager->dialogRect->GetGameObject().ChildCount(), 1u);  // only the background is left
}

TEST_F(DialogTest, AMediatorThatFailsToStartTakesItsDialogAwayAndTheErrorReachesTheCaller) {
    std::vector<std::string> calls;
    auto mediator = std::make_shared<Recorder>(&calls);
    mediator->throwOnInit = true;
    auto& below = CanvasManager::ShowDialog(Plain(false));
    EXPECT_THROW(CanvasManager::ShowDialog(Plain(false), std::shared_ptr<DialogMediator<PlainDialog>>(mediator)),
                 std::runtime_error);
    // The broken dialog had hidden the one below when it opened. Its removal must also work out
    // visibility again, or the player would be left with an empty screen.
    ASSERT_EQ(BaseDialog::List().size(), 1u);
    EXPECT_TRUE(Active(below));
    // The mediator hears that its dialog left, as on a close, and can undo what it had wired.
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "remove"}));
    // One frame is enough here, far less than a hide takes: the failed dialog goes without playing
    // one. The two children left are the background and the dialog below.
    RunFrames(1);
    EXPECT_EQ(manager->dialogRect->GetGameObject().ChildCount(), 2u);
    // A later scene change closes everything without tripping over the broken dialog.
    CanvasManager::CloseAllDialogs();
    EXPECT_TRUE(BaseDialog::List().empty());
}

TEST_F(DialogTest, AMediatorMayCloseItsDialogFromOnShow) {
    std::vector<std::string> calls;
    auto mediator = std::make_shared<Recorder>(&calls);
    mediator->closeOnShow = true;
    auto& dialog = CanvasManager::ShowDialog(Plain(false), std::shared_ptr<DialogMediator<PlainDialog>>(mediator));
    // The reference can still be read because the object outlives its place on the stack until its
    // hide is over.
    EXPECT_TRUE(dialog.IsClosed);
    EXPECT_TRUE(BaseDialog::List().empty());
    // "remove" follows "show" because the close is made from inside OnShow, after that call has
    // been logged.
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "show", "remove"}));
}

TEST_F(DialogTest, ButtonCodesReachTheMediatorThroughTapsAndStopWhenTheDialogCloses) {
    std::vector<std::string> calls;
    auto mediator = std::make_shared<Recorder>(&calls);
    auto& dialog = CanvasManager::ShowDialog(Plain(false), std::shared_ptr<DialogMediator<PlainDialog>>(mediator));
    RunFrames(20);
    TapOn(*dialog.action);
    ASSERT_EQ(mediator->codes, (std::vector<unsigned>{7}));
    // The payload has to hold a std::string: any_cast throws if a different type, such as a const
    // char*, was stored.
    EXPECT_EQ(std::any_cast<std::string>(mediator->payloads[0]), "abc");

    // Taps on a dialog that is hiding do nothing, not even direct click handlers.
    int direct = 0;
    dialog.action->Clicked().Add([&direct] { ++direct; });
    dialog.Close();
    TapOn(*dialog.action);
    // Press takes no screen position, so a closing dialog must refuse it at the button as well as
    // refusing taps.
    dialog.action->Press();
    EXPECT_EQ(mediator->codes.size(), 1u);
    EXPECT_EQ(direct, 0);
}

TEST_F(DialogTest, TapsWorkTheStackAndAButtonMayCloseItsOwnDialog) {
    std::vector<std::string> belowCalls;
    std::vector<std::string> topCalls;
    auto belowMediator = std::make_shared<Recorder>(&belowCalls);
    auto topMediator = std::make_shared<Recorder>(&topCalls);
    auto& below = CanvasManager::ShowDialog(Plain(false), std::shared_ptr<DialogMediator<PlainDialog>>(belowMediator));
    RunFrames(20);
    auto& top = CanvasManager::ShowDialog(Plain(false), std::shared_ptr<DialogMediator<PlainDialog>>(topMediator));
    RunFrames(20);
    EXPECT_FALSE(Active(below));
    // The top dialog's button closes its own dialog from its click handler; a quick second tap lands on
    // the closing dialog and does nothing (a second Close would fail and be logged).
    int closes = 0;
    top.action->Clicked().Add([&] {
        ++closes;
        top.Close();
    });
    // Worked out while the dialog is open and at rest, so both taps hit the same point whatever
    // the closing animation does to the button.
    const glm::vec2 at = CentreOf(top.action->GetRectTransform());
    Tap(at);
    Tap(at);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(topCalls.back(), "remove");
    ASSERT_EQ(BaseDialog::List().size(), 1u);
    EXPECT_TRUE(Active(below));
    // The closing dialog swallows the second tap. Had it fallen through, the dialog below would
    // have recorded a 7 from its own button at this spot.
    EXPECT_TRUE(belowMediator->codes.empty());

    // Once the hide has played, the same spot reaches the dialog that is now on top.
    RunFrames(30);
    // Both dialogs come from the same template with the same layout, so the point that hit the top
    // button now hits the lower one.
    Tap(at);
    EXPECT_EQ(belowMediator->codes, (std::vector<unsigned>{7}));
}

TEST_F(DialogTest, AlertYesClosesBeforeItsCallbackAndADoubleTapConfirmsOnce) {
    int yes = 0;
    // A start value that no real count here can equal, so a callback that never ran is not taken
    // for an empty stack.
    std::size_t openWhenCalled = 99;
    auto& alert = manager->ShowYesNoAlert(
        "Leave?", "Really?",
        [&] {
            ++yes;
            openWhenCalled = BaseDialog::List().size();
        },
        nullptr, true);
    RunFrames(20);
    EXPECT_FALSE(alert.m_CloseButton->GetGameObject().ActiveSelf());
    // The button shows although the argument after the Yes callback is null.
    EXPECT_TRUE(alert.m_NoButton->GetGameObject().ActiveSelf());
    const glm::vec2 at = CentreOf(alert.m_YesButton->GetRectTransform());
    Tap(at);
    Tap(at);
    EXPECT_EQ(yes, 1);
    // Zero proves the order: the alert had left the stack before its callback ran, so the callback
    // may open another dialog without finding the old one.
    EXPECT_EQ(openWhenCalled, 0u);

    // An alert with only a close action shows only its close button.
    manager->ShowAlert("Note", "Saved");
    // Looks on the stack, which the first alert has already left, so index 0 is the new one.
    auto* shown = CanvasManager::FindDialog<AlertDialog>(0);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->m_CloseButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(shown->m_NoButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(shown->m_YesButton->GetGameObject().ActiveSelf());
}

TEST_F(DialogTest, WaitForEventTurnsCancellationIntoFalseAndLeavesNoListener) {
    platform::Event<> completed;
    platform::CancellationTokenSource cts;
    // A default token is never cancelled, so this wait can end only through the event.
    auto fired = BaseDialog::WaitForEvent(completed, {});
    auto cancelled = BaseDialog::WaitForEvent(completed, cts.Token());
    cts.Cancel();
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_FALSE(cancelled.Result());
    // Two waits had registered two handlers; cancelling one must take away its own and leave the
    // other, or the event would keep a dead listener.
    EXPECT_EQ(completed.HandlerCount(), 1u);
    completed.Raise();
    ASSERT_TRUE(fired.IsCompleted());
    EXPECT_TRUE(fired.Result());
    EXPECT_EQ(completed.HandlerCount(), 0u);
}

}  // namespace ui_game_test

#include "game/ui/DialogQueue.h"

namespace ui_game_test {

TEST_F(DialogTest, DialogQueueShowsOneDialogOfAKindAtATime) {
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_THROW((DialogQueue<std::string, AlertDialog>(nullptr, nullptr)), std::invalid_argument);
    // The first function finds an open dialog of the kind, and the second shows one for an item
    // and returns it. The queue needs both, as the null check above shows.
    DialogQueue<std::string, AlertDialog> queue([] { return CanvasManager::FindDialog<AlertDialog>(0); },
                                                [this](const std::string& text) -> AlertDialog* {
                                                    manager->ShowAlert(text, text);
                                                    return CanvasManager::FindDialog<AlertDialog>(0);
                                                });
    queue.ShowOrQueue(std::make_shared<std::string>("first"));
    queue.ShowOrQueue(std::make_shared<std::string>("second"));
    ASSERT_EQ(BaseDialog::List().size(), 1u);
    EXPECT_EQ(CanvasManager::FindDialog<AlertDialog>(0)->m_HeaderLabel->GetText(), "first");
    CanvasManager::FindDialog<AlertDialog>(0)->Close();
    // No frames are run in between: the close itself brings up the waiting item, so the count goes
    // from 1 to 1 with a new header.
    ASSERT_EQ(BaseDialog::List().size(), 1u);
    EXPECT_EQ(CanvasManager::FindDialog<AlertDialog>(0)->m_HeaderLabel->GetText(), "second");
    EXPECT_THROW(queue.ShowOrQueue(nullptr), std::invalid_argument);
}

}  // namespace ui_game_test
