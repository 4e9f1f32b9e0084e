#pragma once
// A screen bench for the dialog framework: the UI test screen with the game's dialog service on it,
// and a way to tap a control by where it lies.

#include "game/ui/BaseDialog.h"
#include "game/ui/CanvasManager.h"
#include "platform/ui/UiTestScene.h"

namespace ui_game_test {

class DialogTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        BeforeCanvas();
        Game::BaseDialog::List().clear();
        manager = &Game::CanvasManager::Create();
        RunFrames(1);
    }
    // What a test needs in the scene before the dialog service starts (its camera, say).
    virtual void BeforeCanvas() {}
    void TearDown() override {
        Game::BaseDialog::List().clear();
        UiTest::TearDown();
    }
    // The centre of a rectangle in the canvas's units, as the pointer helpers take it.
    glm::vec2 CentreOf(const platform::RectTransform& rect) {
        return rect.RectIn(manager->canvas->GetTransform()).Center();
    }
    void TapOn(const platform::UIBehaviour& control) { Tap(CentreOf(control.GetRectTransform())); }

    Game::CanvasManager* manager = nullptr;
};

}  // namespace ui_game_test
