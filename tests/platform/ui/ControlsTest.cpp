/*
 * Drives labels, grouped toggles, a drop-down and an input field with simulated taps, text and
 * keys, then checks their state and what the canvas draws. Widgets are built under Root, and a
 * frame is run so that layout and drawing catch up before the test looks or acts again. Taps use
 * the same coordinates as widgets placed directly under Root, so Tap({200, 0}) lands on what is
 * centred there. Events are gathered through subscriptions held in local variables, which stay
 * alive while the test acts.
 */
#include "UiTestScene.h"

#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextResources.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

using namespace platform;
using ui_test::UiTest;

namespace {

constexpr const char* kManropeBold = "/usr/share/fonts/truetype/manrope/Manrope-Bold.ttf";

class Controls : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The default font lives in TextResources, not in the fixture, so it can already be set
        // when the next test starts; it is loaded only when there is none.
        if (!TextResources::DefaultFont())
            TextResources::SetDefaultFont(TextResources::Fonts().Load("Manrope-Bold", kManropeBold));
    }
    // Chooses no font of its own, which is why SetUp provides a default. The returned reference is
    // to a component that belongs to the new object.
    Text& MakeText(const char* name, GameObject& parent, glm::vec2 position, glm::vec2 size, std::string text) {
        auto& label = MakeRect(name, parent, position, size).GetGameObject().AddComponent<Text>();
        label.SetFontSize(40);
        label.SetText(std::move(text));
        return label;
    }
};

TEST_F(Controls, TextLaysOutOnlyWhenItChangesAndSizesItsBox) {
    auto& label = MakeText("label", Root(), {0, 0}, {10, 10}, "Hello, valley");
    // The box starts at 10 by 10, far too small for the text, so the size checks below pass only
    // if the fitter has resized both axes.
    label.GetGameObject().AddComponent<ContentSizeFitter>().SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    label.GetGameObject().GetComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    label.SetAlignment(Alignment::MiddleCenter);
    RunFrames(2);
    const UIRect box = label.GetRectTransform().GetRect();
    EXPECT_GT(box.width, 150);
    EXPECT_GT(box.height, 40);
    EXPECT_LT(box.height, 80);
    // Glyph quads, drawn from the distance-field atlas, and all inside the box.
    const auto& quads = canvas->DrawList().quads;
    // "Hello," and "valley" give six glyphs each.
    ASSERT_EQ(quads.size(), 12u);  // the space draws nothing
    for (const auto& quad : quads) {
        EXPECT_EQ(quad.material, UIMaterial::SdfText);
        EXPECT_GE(quad.vertices[0].position.x, box.x - 10);  // glyph images carry a margin for the outline
        EXPECT_LE(quad.vertices[2].position.x, box.XMax() + 10);
    }

    // The counter is static and not tied to this label, so the test compares readings instead of
    // expecting a fixed number.
    const auto layouts = Text::LayoutCount();
    RunFrames(10);
    EXPECT_EQ(Text::LayoutCount(), layouts);
    // Assigning the text it already has must not trigger a new layout.
    label.SetText("Hello, valley");
    RunFrames(1);
    EXPECT_EQ(Text::LayoutCount(), layouts);
    label.SetText("Привет ▲▼");
    RunFrames(1);
    // Only growth is checked, not by how much, so the counter is read again before testing that
    // the label has settled.
    EXPECT_GT(Text::LayoutCount(), layouts);
    const auto after = Text::LayoutCount();
    RunFrames(5);
    EXPECT_EQ(Text::LayoutCount(), after);
}

TEST_F(Controls, InlineSpritesComeFromTheResolverAndAMissingOneIsAnError) {
    auto coin = std::make_shared<Sprite>();
    coin->name = "coin";
    coin->size = {64, 64};
    // The lambda holds its own shared_ptr, so the sprite lives as long as the resolver does. It
    // answers nullptr for an unknown name, which the second half of the test relies on.
    TextResources::SetSpriteResolver([coin](std::string_view name) { return name == "coin" ? coin : nullptr; });
    auto& label = MakeText("price", Root(), {0, 0}, {400, 100}, "12 <sprite name=\"coin\">");
    RunFrames(1);
    int sprites = 0;
    // Counted by material, because the digits of the price are quads in the same list.
    for (const auto& quad : canvas->DrawList().quads) sprites += quad.material == UIMaterial::Sprite ? 1 : 0;
    EXPECT_EQ(sprites, 1);

    testing_support::ExpectLoggedError("no sprite named 'gem'");
    label.SetText("3 <sprite name=\"gem\">");
    RunFrames(1);
}

TEST_F(Controls, TogglesInAGroupActAsRadioButtons) {
    auto& group = MakeRect("group", Root(), {0, 0}, {600, 100}).GetGameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    // The toggles stand at x = -200, 0 and 200, so the taps at 200 below hit the last one.
    for (int i = 0; i < 3; ++i) {
        auto& background =
            MakeImage("toggle", group.GetGameObject(), {-200.0f + 200.0f * static_cast<float>(i), 0}, {100, 100});
        auto& toggle = background.GetGameObject().AddComponent<Toggle>();
        auto& check = MakeImage("check", background.GetGameObject(), {0, 0}, {60, 60});
        // The check mark lies over the middle of its toggle; as a raycast target it would stand
        // between the tap and the background.
        check.SetRaycastTarget(false);
        toggle.SetCheckGraphic(&check);
        toggle.SetGroup(&group);
        toggles.push_back(&toggle);
    }
    // Switched on before anyone subscribes, so this change is missing from the recorded list.
    toggles[0]->SetIsOn(true);
    std::vector<std::string> changes;
    std::vector<Subscription> subscriptions;
    for (int i = 0; i < 3; ++i)
        subscriptions.push_back(toggles[i]->ValueChanged().Subscribe(
            [&, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); }));
    RunFrames(1);

    Tap({200, 0});
    // The toggle that gives way reports first, then the one that was tapped.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(group.ActiveToggle(), toggles[2]);
    EXPECT_FALSE(toggles[0]->CheckGraphic()->Enabled());
    EXPECT_TRUE(toggles[2]->CheckGraphic()->Enabled());
    Tap({200, 0});  // the one that is on stays on
    EXPECT_TRUE(toggles[2]->IsOn());
    group.SetAllowSwitchOff(true);
    Tap({200, 0});
    // The same tap that changed nothing a moment ago now clears the group, because switching off
    // is allowed.
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(Controls, ADropdownOpensAboveEverythingAndChoosesAnOption) {
    auto& body = MakeImage("dropdown", Root(), {0, 300}, {400, 96});
    auto& dropdown = body.GetGameObject().AddComponent<Dropdown>();
    auto& caption = MakeText("caption", body.GetGameObject(), {0, 0}, {360, 80}, "");
    caption.SetRaycastTarget(false);
    dropdown.SetCaptionText(&caption);
    dropdown.AddOptions({"English", "Русский", "Deutsch"});
    // -1 is no option index, so as long as it stays the event has not fired.
    int changed = -1;
    auto subscription = dropdown.ValueChanged().Subscribe([&](int value) { changed = value; });
    // Something above the drop-down's canvas must not cover the open list.
    Canvas& cover = Canvas::CreateRoot("cover");
    cover.SetSortOrder(10);
    RunFrames(1);
    // Nothing has been chosen yet: the caption shows option 0 by default.
    EXPECT_EQ(caption.GetText(), "English");

    Tap({0, 300});
    ASSERT_TRUE(dropdown.IsExpanded());
    GameObject* row = dropdown.ItemObject(2);
    ASSERT_NE(row, nullptr);
    const glm::vec2 rowCentre =
        row->GetComponent<Picture>()->GetRectTransform().RectIn(canvas->GetTransform()).Center();
    EXPECT_LT(rowCentre.y, 300);  // it opens below
    // The cover has sort order 10, so the open list has to sort above that for its row to be found
    // on top.
    EXPECT_EQ(TopAt(rowCentre), row);
    Tap(rowCentre);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(changed, 2);
    RunFrames(1);
    EXPECT_EQ(caption.GetText(), "Deutsch");

    // A tap outside closes it without a change.
    changed = -1;
    Tap({0, 300});
    ASSERT_TRUE(dropdown.IsExpanded());
    Tap({0, -800});
    EXPECT_FALSE(dropdown.IsExpanded());
    // Still the -1 set before opening, so closing this way raised no event.
    EXPECT_EQ(changed, -1);
}

TEST_F(Controls, AnInputFieldEditsTypedTextUntilSubmitted) {
    auto& box = MakeImage("name", Root(), {0, 0}, {600, 100});
    auto& field = box.GetGameObject().AddComponent<InputField>();
    auto& text = MakeText("text", box.GetGameObject(), {0, 0}, {560, 80}, "");
    // Both labels lie over the field and would otherwise take the taps meant for it.
    text.SetRaycastTarget(false);
    auto& placeholder = MakeText("placeholder", box.GetGameObject(), {0, 0}, {560, 80}, "Your name");
    placeholder.SetRaycastTarget(false);
    field.SetTextComponent(&text);
    field.SetPlaceholder(&placeholder);
    field.SetCharacterLimit(6);
    std::vector<std::string> values;
    std::string submitted;
    auto a = field.ValueChanged().Subscribe([&](const std::string& v) { values.push_back(v); });
    auto b = field.Submitted().Subscribe([&](const std::string& v) { submitted = v; });
    RunFrames(1);

    Input::InjectText("ignored");  // not editing yet
    RunFrames(1);
    EXPECT_EQ(field.GetText(), "");
    Tap({0, 0});
    ASSERT_TRUE(field.IsFocused());
    EXPECT_TRUE(Input::TextInputWanted());
    Input::InjectText("Ёжик");
    // Sent in the same frame as the text before it, yet applied separately: the values recorded
    // below hold "Ёжик" and then "Ёжик12".
    Input::InjectText("\n123");
    RunFrames(1);
    // The limit counts characters, not bytes: the four Cyrillic letters alone take eight bytes in
    // UTF-8. They leave room for 1 and 2, and the 3 is dropped. The line break is removed and does
    // not submit.
    EXPECT_EQ(field.GetText(), "Ёжик12");  // six characters, no line break
    EXPECT_EQ(text.GetText(), "Ёжик12");
    EXPECT_FALSE(placeholder.Enabled());
    EXPECT_TRUE(field.CaretVisible());
    // The caret is drawn just after the text, inside the box.
    GameObject* caretObject = text.GetGameObject().Find("Caret");
    ASSERT_NE(caretObject, nullptr);
    auto* caret = caretObject->GetComponent<Picture>();
    ASSERT_TRUE(caret->Enabled());
    ASSERT_GE(caret->Depth(), 0);
    const UIRect caretRect = caret->GetRectTransform().RectIn(canvas->GetTransform());
    const UIRect textRect = text.GetRectTransform().RectIn(canvas->GetTransform());
    // More than 100 units from the left edge, so the caret has followed the typed text instead of
    // staying at the start.
    EXPECT_GT(caretRect.x, textRect.x + 100);
    EXPECT_LT(caretRect.XMax(), textRect.XMax());
    EXPECT_GT(caretRect.y, textRect.y);
    EXPECT_LT(caretRect.YMax(), textRect.YMax());
    RunFrames(36);  // past half a second the caret blinks off
    EXPECT_FALSE(field.CaretVisible());
    EXPECT_FALSE(caret->Enabled());

    // Keys are handled in the order sent, so the 2 is gone before Return submits.
    Input::InjectKey(EditKey::Backspace);
    Input::InjectKey(EditKey::Return);
    RunFrames(1);
    EXPECT_EQ(submitted, "Ёжик1");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(Input::TextInputWanted());
    // One entry for each change of the text; submitting adds none, and neither did the text sent
    // before the field had focus.
    EXPECT_EQ(values, (std::vector<std::string>{"Ёжик", "Ёжик12", "Ёжик1"}));

    // Tapping elsewhere ends editing as well.
    Tap({0, 0});
    EXPECT_TRUE(field.IsFocused());
    // Well outside the field, whose box reaches only 50 units above its centre.
    Tap({0, 600});
    EXPECT_FALSE(field.IsFocused());
}

}  // namespace
