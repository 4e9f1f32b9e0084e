/*
 * Drives the administrator's option panel from end to end: a class of described methods and
 * properties goes into DebugBoxBuilder, which builds tabs, groups, fields and buttons, and the
 * tests type and tap on these. The option callbacks write to the static members of Probe, where a
 * test can see whether and with what they ran. Clicks need SetIsAdmin(true) to have an effect. The
 * rest covers the pieces around the panel: text conversion, the save tab without its backend, the
 * time panel and the frame rate overlay.
 */
#include "AdminFixture.h"

#include "game/admin/AdminSaveLoadPanelController.h"
#include "game/admin/DebugBoxBuilder.h"
#include "game/admin/DebugOverlay.h"
#include "game/admin/DebugViews.h"
#include "game/admin/ForwardTimePanel.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

using namespace Game;
using Hollowgate::DebugClass;
using Hollowgate::DebugType;
using Hollowgate::DebugValue;
using HG = Hollowgate::Hollowgate;

namespace admin_test {

namespace {

using Args = std::vector<DebugValue>;

// Static because the option callbacks capture nothing and reach their state by name. The values
// last as long as the process, and DebugPanelTest does not reset them, so checks on exact values,
// such as calls == 1, need a process where no other test has touched them.
struct Probe {
    static inline int calls = 0;
    static inline std::vector<std::string> texts;
    static inline bool flag = false;
    static inline std::string note = "start";
};

// An action with no parameters and no result type, whose run shows only in Probe::calls. It
// returns an empty DebugValue because the callback's signature asks for one.
Hollowgate::DebugMethod Void(std::string name) {
    return {std::move(name), {}, std::nullopt, [](const Args&) {
                ++Probe::calls;
                return DebugValue{};
            }};
}

// A class of options with every kind of member the panel shows.
DebugClass Options() {
    // The three texts in front of a member are its shown name, its tab and its group. An empty tab
    // means Default and an empty group puts the member straight on the tab. The order of the
    // declarations below is part of what the tests check.
    DebugClass type{"Options", {}, {}};
    type.Method({"", "Tools", ""}, Void("First"));
    type.Method({"Grouped Action", "Tools", "box"}, {"Touch", {}, std::nullopt, [](const Args&) {
                                                         Probe::note = "touched";
                                                         return DebugValue{};
                                                     }});
    // The optional parameter makes this both a getter and a setter: called with an empty value it
    // returns the level, called with a number it stores and returns that. calls goes up in both
    // cases, so reading the value while the panel is built counts as well.
    type.Method({"Level", "", ""},
                {"Level", {{"value", DebugType::Int32(true)}}, DebugType::Int32(), [](const Args& a) {
                     ++Probe::calls;
                     // Outlives the call, so a level that was set is what the next read returns; 7
                     // is the value before any.
                     static std::int32_t level = 7;
                     if (const auto* v = std::get_if<std::int32_t>(&a[0])) level = *v;
                     return DebugValue{level};
                 }});
    type.Method(
        {"Say", "", ""},
        {"Say", {{"header", DebugType::String()}, {"body", DebugType::String()}}, std::nullopt, [](const Args& a) {
             // std::get throws on a value that is no string, so the panel has to pass both texts
             // even when a field is empty.
             Probe::texts = {std::get<std::string>(a[0]), std::get<std::string>(a[1])};
             return DebugValue{};
         }});
    // The empty last member means there is no setter, which makes the note read-only in the panel.
    type.Property({"Note", "Tools", "box"}, {"Note", DebugType::String(), [] { return DebugValue{Probe::note}; }, {}});
    type.Property({"", "Tools", ""}, {"Flag", DebugType::Bool(), [] { return DebugValue{Probe::flag}; },
                                      [](const DebugValue& v) { Probe::flag = std::get<bool>(v); }});
    return type;
}

// Lists the direct children in their order. Those already destroyed can still be among the
// children after a rebuild, and counting them would mix the old content with the new.
std::vector<std::string> Names(platform::GameObject& container) {
    std::vector<std::string> names;
    for (const auto& child : container.Children())
        if (!child->IsDestroyed()) names.push_back(child->Name());
    return names;
}

}  // namespace

class DebugPanelTest : public AdminTest {
protected:
    // Makes the two containers that the builder fills and does not create the administrator's
    // services. admin stays null, so these tests search content with FindDeep and not through the
    // fixture's Find.
    void SetUp() override {
        AdminTest::SetUp();
        auto& row = Theme::Rect("Tabs", manager->dialogRect->GetGameObject());
        row.SetSizeDelta({1000, 80});
        Theme::Row(row.GetGameObject(), 8);
        tabs = &row.GetGameObject();
        content = &AdminUi::Column("Content", manager->dialogRect->GetGameObject(), 8).GetGameObject();
    }
    // The callback only notes which tab was clicked; showing that tab would take another Refresh.
    // It captures the fixture, so the tabs must not be clicked after the test is over.
    void Refresh(DebugBoxBuilder& builder, const std::string& kind) {
        builder.Refresh(*tabs, *content, kind, [this](const std::string& clicked) { this->clicked = clicked; });
        RunFrames(1);
    }
    platform::GameObject* tabs = nullptr;
    platform::GameObject* content = nullptr;
    // A text that no tab here is called by, so a missing click cannot pass for a real one.
    std::string clicked = "none";
};

TEST_F(DebugPanelTest, TabsFollowFirstAppearanceWithDefaultFirstAndCustomTabsLast) {
    DebugBoxBuilder builder({DebugClass{"Empty", {}, {}}, Options()});
    builder.RegisterCustomTab("saveload", "Save/Load",
                              [](platform::GameObject& at) { AdminUi::Text("Custom", at, "custom content"); });
    Refresh(builder, "");
    // Tools is declared before any member without a tab, yet Default leads. The class with no
    // members adds no tab, and the custom one comes last though it was registered before the tabs
    // were built.
    EXPECT_EQ(Names(*tabs), (std::vector<std::string>{"Tab_Default", "Tab_Tools", "Tab_saveload"}));
    EXPECT_TRUE(AdminUi::HasStyleClass(*tabs->Find("Tab_Default"), "tab--selected"));
    // The object is named by the tab's key, while the label carries the title given with it.
    EXPECT_EQ(tabs->Find("Tab_saveload")->GetComponent<UIButton>()->Label()->GetText(), "Save/Load");
    // Default: the ungrouped actions in declaration order.
    EXPECT_EQ(Names(*content), (std::vector<std::string>{"Option_Level", "Option_Say"}));

    // Ungrouped members first, then one box per group with its values before its actions.
    Refresh(builder, "Tools");
    EXPECT_EQ(Names(*content), (std::vector<std::string>{"Option_First", "Value_Flag", "Group_box"}));
    // Touch is declared before Note, but a value goes ahead of an action inside a group. The
    // object takes the method's own name, Touch, and not the shown name, Grouped Action.
    EXPECT_EQ(Names(*content->Find("Group_box")), (std::vector<std::string>{"Value_Note", "Option_Touch"}));
    EXPECT_TRUE(AdminUi::HasStyleClass(*content->Find("Group_box"), "debug-option"));

    // A custom tab shows only its own content; a kind nobody has shows nothing and selects nothing.
    Refresh(builder, "saveload");
    EXPECT_EQ(Names(*content), (std::vector<std::string>{"Custom"}));
    EXPECT_EQ(Names(*tabs).size(), 3u);
    Refresh(builder, "Nowhere");
    EXPECT_TRUE(Names(*content).empty());
    for (const auto& child : tabs->Children()) EXPECT_FALSE(AdminUi::HasStyleClass(*child, "tab--selected"));

    // The tabs stay usable even though the last kind asked for matched none of them.
    TapOn(*tabs->Find("Tab_Tools")->GetComponent<UIButton>());
    EXPECT_EQ(clicked, "Tools");
}

TEST_F(DebugPanelTest, AnActionWithOneOptionalParameterShowsItsValueAndWritesItsResultBack) {
    HG::SetIsAdmin(true);
    DebugBoxBuilder builder({Options()});
    Refresh(builder, "");
    // A parameter's field is named by its method and the parameter, so fields called value in
    // different actions do not collide.
    auto* field = AdminUi::FindDeep(*content, "Level.value")->GetComponent<platform::InputField>();
    EXPECT_EQ(field->GetText(), "7");
    EXPECT_EQ(Probe::calls, 1) << "asked once, with nothing, while built";

    // An empty field does not convert to a number: the action does not run.
    field->SetText("");
    TapOn(*AdminUi::FindDeep(*content, "Run_Level")->GetComponent<UIButton>());
    // Still the one call made while building: a text that fails to convert stops the action before
    // its callback, even though the parameter is optional.
    EXPECT_EQ(Probe::calls, 1);
    EXPECT_TRUE(testing_support::Logged("Can't convert '' to Int32 type"));

    field->SetText(" 12 ");
    TapOn(*AdminUi::FindDeep(*content, "Run_Level")->GetComponent<UIButton>());
    EXPECT_EQ(Probe::calls, 2);
    // The text typed was \" 12 \" with spaces. The conversion drops them, and the field then shows
    // the returned 12.
    EXPECT_EQ(field->GetText(), "12");

    // Text parameters take the text unchanged, empty included.
    AdminUi::FindDeep(*content, "Say.header")->GetComponent<platform::InputField>()->SetText("Hi");
    TapOn(*AdminUi::FindDeep(*content, "Run_Say")->GetComponent<UIButton>());
    EXPECT_EQ(Probe::texts, (std::vector<std::string>{"Hi", ""}));
}

// An action that cannot run where it is used (it throws) fails that click only: the failure is logged
// as an error, its field keeps what it showed, and the next click runs as before.
TEST_F(DebugPanelTest, AnActionThatThrowsIsReportedAndTheFieldAndPanelStayAsTheyWere) {
    HG::SetIsAdmin(true);
    // Static so that the callback can count without a capture.
    static int runs = 0;
    DebugClass type{"Refusing", {}, {}};
    type.Method({"Refuse", "", ""},
                {"Refuse", {{"value", DebugType::Int32(true)}}, DebugType::Int32(), [](const Args& a) {
                     const auto* v = std::get_if<std::int32_t>(&a[0]);
                     // Throws before the counter moves, so a refused run leaves runs unchanged.
                     if (v != nullptr && *v < 0) throw std::runtime_error("not here");
                     ++runs;
                     return DebugValue{v != nullptr ? *v : 3};
                 }});
    DebugBoxBuilder builder({type});
    Refresh(builder, "");
    auto* field = AdminUi::FindDeep(*content, "Refuse.value")->GetComponent<platform::InputField>();
    auto& run = *AdminUi::FindDeep(*content, "Run_Refuse")->GetComponent<UIButton>();
    // Read after the build, which has already asked the action once with no value. Comparing with
    // this number instead of a fixed one keeps that call out: if it is 1 here, it is still 1 after
    // -1 and becomes 2 after 5.
    const int calls = runs;
    field->SetText("-1");
    // The expected error is announced before the tap that causes it.
    testing_support::ExpectLoggedError("[DebugOptionView] 'Refuse' failed: not here");
    TapOn(run);
    EXPECT_EQ(field->GetText(), "-1");
    EXPECT_EQ(runs, calls);
    field->SetText("5");
    TapOn(run);
    EXPECT_EQ(runs, calls + 1);
    EXPECT_EQ(field->GetText(), "5");
}

TEST_F(DebugPanelTest, AnOrdinaryPlayersClickRunsNothing) {
    DebugBoxBuilder builder({Options()});
    // First takes no parameter, and Level, which is called once just to show its value, is on the
    // other tab. The count would therefore move through the click alone.
    Refresh(builder, "Tools");
    TapOn(*AdminUi::FindDeep(*content, "Run_First")->GetComponent<UIButton>());
    EXPECT_EQ(Probe::calls, 0);
}

TEST_F(DebugPanelTest, ValuesWriteOnEveryChangeAndAGroupsActionRefreshesItsGroup) {
    HG::SetIsAdmin(true);
    DebugBoxBuilder builder({Options()});
    Refresh(builder, "Tools");
    auto* flag = AdminUi::FindDeep(*content, "Flag")->GetComponent<platform::Toggle>();
    // One tap is enough to write the property; a value has no button to run it.
    TapOn(*flag);
    EXPECT_TRUE(Probe::flag);
    EXPECT_TRUE(flag->IsOn());

    // The read-only note keeps what the property holds, whatever is typed.
    auto* note = AdminUi::FindDeep(*content, "Note")->GetComponent<platform::InputField>();
    EXPECT_EQ(note->GetText(), "start");
    note->SetText("typed");
    // Typing does not stick, because the field falls back to the property's text when there is no
    // setter.
    EXPECT_EQ(note->GetText(), "start");
    TapOn(*AdminUi::FindDeep(*content, "Run_Touch")->GetComponent<UIButton>());
    // No Refresh in between: running an action makes the values in its own box read their
    // properties again.
    EXPECT_EQ(note->GetText(), "touched");
}

TEST(DebugValueTest, FieldTextsConvertByTheParametersType) {
    struct Case {
        std::string text;
        DebugType type;
        std::optional<DebugValue> expected;
    };
    // The edges matter most: 2147483648 is one more than an Int32 holds, while 4000000000 still
    // fits below the UInt32 limit of 4294967295. Spaces around a number and a plus sign are
    // accepted, a decimal comma is not. An enum name must match in case and gives its number. An
    // empty text is a value for a string but not for an Int32, even an optional one.
    const std::vector<Case> cases{
        {"-5", DebugType::Int32(), DebugValue{std::int32_t{-5}}},
        {" +3 ", DebugType::Int32(true), DebugValue{std::int32_t{3}}},
        {"", DebugType::Int32(true), std::nullopt},
        {"2147483648", DebugType::Int32(), std::nullopt},
        {"-1", DebugType::UInt32(), std::nullopt},
        {"4000000000", DebugType::UInt32(), DebugValue{std::uint32_t{4000000000u}}},
        {"1.3", DebugType::Float(true), DebugValue{1.3f}},
        {"1,3", DebugType::Float(), std::nullopt},
        {"True", DebugType::Bool(), DebugValue{true}},
        {"maybe", DebugType::Bool(), std::nullopt},
        {"", DebugType::String(), DebugValue{std::string()}},
        {"RU", DebugType::Enum("Locale", {{"EN", 0}, {"RU", 1}}), DebugValue{std::int32_t{1}}},
        {"ru", DebugType::Enum("Locale", {{"EN", 0}, {"RU", 1}}), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Hollowgate::ConvertDebugValue(c.text, c.type), c.expected) << c.text;
    // A float has no exact 1.3, so the text must be the short form and not the digits of the
    // stored value.
    EXPECT_EQ(Hollowgate::DebugValueText(DebugValue{1.3f}), "1.3");
    EXPECT_EQ(Hollowgate::DebugValueText(DebugValue{false}), "False");
}

TEST_F(DebugPanelTest, ThePanelListsTheShippedTabsInTheirOrder) {
    // Built without a list of classes, so the builder takes the options the game ships. A new
    // option that brings its own tab, or a reordered one, changes the lists below.
    DebugBoxBuilder builder;
    // A custom tab may have no function to fill it, as long as that tab is not the one being
    // shown.
    builder.RegisterCustomTab("saveload", "Save/Load", nullptr);
    Refresh(builder, "Reset");
    EXPECT_EQ(Names(*tabs),
              (std::vector<std::string>{"Tab_Default", "Tab_Ads", "Tab_Castle", "Tab_Dialogs", "Tab_TestData",
                                        "Tab_Reset", "Tab_User", "Tab_Gameplay", "Tab_Advertisement", "Tab_saveload"}));
    EXPECT_EQ(Names(*content), (std::vector<std::string>{"Option_ResetShopAll"}));
}

TEST_F(DebugPanelTest, WithoutTheBackendsAdminRequestsTheSaveTabWarnsAndSendsNothing) {
    auto& controller = manager->GetGameObject().AddComponent<AdminSaveLoadPanelController>();
    // BuildLayout puts the fields under content, and Init then gets the same container to work
    // with, so the order matters.
    AdminSaveLoadPanelController::BuildLayout(*content);
    controller.Init(*content);
    EXPECT_TRUE(testing_support::Logged("gave no administrator requests"));
    // With a name filled in, an empty field cannot be the reason why nothing is sent.
    controller._saveNameField->SetText("snapshot");
    controller.OnSaveClicked();
    controller.OnSearchClicked();
    EXPECT_TRUE(controller.Listed().empty());
}

TEST(ForwardTimeTest, TextsOfPartsAddUpToSeconds) {
    // A plain number is seconds, and a minus in front turns the result negative. 1h 30m is 3600 +
    // 1800 = 5400; the last text comes to 172800 + 10800 + 1800 + 15 = 185415.
    const std::vector<std::pair<std::string, std::int32_t>> good{
        {"90", 90}, {"1h 30m", 5400}, {"-1d", -86400}, {"2d 3h 30m 15s", 2 * 86400 + 3 * 3600 + 1800 + 15}};
    for (const auto& [text, seconds] : good) EXPECT_EQ(ForwardTimePanel::ParseSeconds(text), seconds) << text;
    // Refused are an empty text, a doubled space, an unknown unit, a unit without its number, and
    // a total too large for 32 bits: 3000000 days are 259200000000 seconds.
    for (const std::string bad : {"", "abc", "1h  30m", "5w", "h", "3000000d"})
        EXPECT_THROW((void)ForwardTimePanel::ParseSeconds(bad), std::exception) << bad;
}

TEST_F(AdminTest, TheTimePanelForwardsByTheTextOrToTheEndOfTheCountdown) {
    auto& panel = ForwardTimePanel::Build("Forward", manager->dialogRect->GetGameObject());
    RunFrames(1);
    std::vector<std::int32_t> forwarded;
    // The first function tells how many seconds the countdown has left, the second receives the
    // seconds to forward by.
    panel.Init([] { return std::optional<std::int32_t>(300); }, [&](std::int32_t s) { forwarded.push_back(s); });
    panel.InputField()->SetText("90");
    // The text is valid, so the refusal is due to the missing rights. Nothing is forwarded, as the
    // list compared below begins with the 90 of the next click.
    EXPECT_THROW(panel.OnClick(), std::runtime_error) << "need adm";
    HG::SetIsAdmin(true);
    panel.OnClick();
    // The number after end is added to what is left: 300 + 60 = 360.
    panel.InputField()->SetText("end 60");
    panel.OnClick();
    panel.InputField()->SetText("evend");
    panel.OnClick();
    panel.InputField()->SetText("1x");
    EXPECT_THROW(panel.OnClick(), std::exception);
    // The refused text 1x adds no entry, so an error leaves the time alone.
    EXPECT_EQ(forwarded, (std::vector<std::int32_t>{90, 360, 300}));
    // Without a countdown function, end has nothing to count from and is refused, even for an
    // administrator.
    panel.Init(nullptr, [&](std::int32_t s) { forwarded.push_back(s); });
    panel.InputField()->SetText("end");
    EXPECT_THROW(panel.OnClick(), std::runtime_error);
}

TEST_F(AdminTest, AZeroFrameTimeLeavesTheFrameRateANumber) {
    auto& overlay = DebugOverlay::Build(manager->dialogRect->GetGameObject());
    overlay.GetGameObject().SetActive(true);
    // One divided by this frame time would be infinite, and an infinity taken into a running
    // average never leaves it. That is why it comes first, before the ordinary frames.
    overlay.Tick(0.0f);
    // A little over three seconds of even frames, enough for the smoothed value to settle within 1
    // of 60.
    for (int i = 0; i < 200; ++i) overlay.Tick(1.0f / 60.0f);
    EXPECT_TRUE(std::isfinite(overlay.SmoothedFps()));
    EXPECT_NEAR(overlay.SmoothedFps(), 60.0f, 1.0f);
    const auto label = overlay.BuildLabel();
    // rfind with position 0 can match at the very start only, so this is a test of the prefix.
    EXPECT_EQ(label.rfind("FPS  60.0  target=60", 0), 0u) << label;
    EXPECT_NE(label.find("\nGPU  "), std::string::npos);
    // The memory in use is a real figure, whichever allocator the build runs on.
    const auto used = label.find("\nMem  Used=");
    ASSERT_NE(used, std::string::npos) << label;
    // The searched text is 11 characters long, counting the line break and both spaces, so the
    // number starts right behind it. std::stod reads up to the first character that is no part of
    // a number, which leaves the unit out.
    EXPECT_GT(std::stod(label.substr(used + 11)), 1.0) << label;
}

}  // namespace admin_test
