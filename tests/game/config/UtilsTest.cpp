/*
 * Pins down the exact results of the game's helper functions for percentages, random rolls, rich
 * text, number and time texts, lists, scene objects, the clipboard and seeds. Most tests compare
 * literal inputs with literal outputs, so a change in rounding or layout shows up as a mismatch.
 * The roll tests instead run two generators from the same seed and use the second to show how many
 * draws the helper made. Number and countdown tables are run through both ModelUtils and
 * Game::Utils, which must agree.
 */
#include "game/config/Utils.h"

#include "game/config/ModelUtils.h"
#include "platform/core/Environment.h"
#include "platform/core/Random.h"
#include "platform/device/DeviceServices.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using Game::Model::RGBAColor;
using ModelUtils = Game::Model::Utils;

TEST(ModelUtils, PercentsRoundUpExceptTheFloorForm) {
    // 10% of 7 is 0.7, which becomes 1 here and 0 in the floor form below.
    EXPECT_EQ(ModelUtils::ValueOfPercent(7, 10), 1);
    EXPECT_EQ(ModelUtils::ValueOfPercentFloor(7, 10), 0);
    EXPECT_EQ(ModelUtils::ValueOfPercent(0, 50), 0);
    // Rounding up means towards positive infinity, so -0.7 becomes 0 and not -1.
    EXPECT_EQ(ModelUtils::ValueOfPercent(-7, 10), 0);
    // 2,000,000,000 * 50 does not fit in 32 bits, so this form must avoid a plain int product
    // while still rounding up like the ordinary one.
    EXPECT_EQ(ModelUtils::ValueOfPercent_FixBig(2'000'000'000, 50), 1'000'000'000);
    EXPECT_EQ(ModelUtils::ValueOfPercent_FixBig(7, 10), 1);
    EXPECT_FLOAT_EQ(ModelUtils::ValueOfPercent(7.0f, 10.0f), 1.0f);
    EXPECT_FLOAT_EQ(ModelUtils::ValueOfPercent(250.0f, 3.0f), 8.0f);
}

TEST(ModelUtils, IntegerRollsDrawOnlyForAPositivePercent) {
    platform::Random random(5);
    platform::Random twin(5);
    EXPECT_FALSE(ModelUtils::TestPercent(0, &random));
    EXPECT_FALSE(ModelUtils::TestPercent(-5, &random));
    // Equal next values prove that the two failed rolls consumed nothing. The comparison itself
    // advances both generators by one, so they stay in step for the loops.
    EXPECT_EQ(random.NextUInt64(), twin.NextUInt64());
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(ModelUtils::TestPercent(100, &random));
        // Even a certain success costs one draw, and the twin has to make it too or the 30% loop
        // would compare different positions in the sequence.
        twin.Next(0, 100);
    }
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ModelUtils::TestPercent(30, &random), twin.Next(0, 100) < 30);
}

TEST(ModelUtils, RealRollsAlwaysDrawOnce) {
    platform::Random random(8);
    platform::Random twin(8);
    EXPECT_FALSE(ModelUtils::TestPercent(0.0f, &random));
    // Unlike the integer form, a real percent of zero still consumes one double.
    twin.NextDouble();
    EXPECT_EQ(random.NextUInt64(), twin.NextUInt64());
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ModelUtils::TestPercent(12.5f, &random), twin.NextDouble() * 100.0 < 12.5);
    const std::vector<int> four = {1, 2, 3, 4};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ModelUtils::RandomIndex(four, random), twin.Next(0, 4));
}

TEST(ModelUtils, RichTextTags) {
    EXPECT_EQ(ModelUtils::ColoredString("hi", RGBAColor::Black), "<color=#000000FF>hi</color>");
    EXPECT_EQ(ModelUtils::ColoredString("hi", RGBAColor::FontStats), "<color=#18DB00FF>hi</color>");
    // Channels are scaled to 255 and rounded: 0.5 gives 127.5, written as 80 hex (128).
    EXPECT_EQ(ModelUtils::GetColoredString("x", {1.0f, 0.0f, 0.5f, 1.0f}), "<color=#FF0080FF>x</color>");
    EXPECT_EQ(ModelUtils::GetSizedString("big", 1.25f), "<size=125%>big</size>");
    // The colour is packed as 0xRRGGBB, so 4E, 9A and 16 become 78, 154 and 22. Alpha is passed
    // separately.
    const auto colour = ModelUtils::ToColor(0x4E9A16, 0.5f);
    EXPECT_FLOAT_EQ(colour.r, 78.0f / 255.0f);
    EXPECT_FLOAT_EQ(colour.g, 154.0f / 255.0f);
    EXPECT_FLOAT_EQ(colour.b, 22.0f / 255.0f);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    // The second decimal is cut off, not rounded, and a whole number gets no decimal part.
    EXPECT_EQ(ModelUtils::FloatToStringSingleDigit(2.37f), "2.3");
    EXPECT_EQ(ModelUtils::FloatToStringSingleDigit(4.0f), "4");
}

TEST(ModelUtils, ShortNumberTexts) {
    struct Case {
        float number;
        int limit;
        const char* text;
    };
    // Shortening starts only above the limit, so 5000 with limit 5000 stays whole, as does -20000
    // with limit 9999. The scaled value is floored: 999999 gives 999K, while -1500 gives -2K.
    // Below a thousand there is no suffix even when the limit is passed.
    const Case cases[] = {{12345, 9999, "12K"},  {2500000, 9999, "2M"},  {999, 0, "999"},
                          {5000, 5000, "5000"},  {999999, 9999, "999K"}, {-20000, 9999, "-20000"},
                          {-1500, -2000, "-2K"}, {3e9f, 0, "3B"},        {500, 100, "500"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ModelUtils::ConvertNumberToPrettyString(c.number, c.limit), c.text) << c.number;
        EXPECT_EQ(Game::Utils::ConvertNumberToPrettyString(c.number, c.limit), c.text) << c.number;
    }
}

TEST(ModelUtils, CountdownTexts) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Zero hours are left out even when there are days: 86460 seconds, one day and one minute,
    // reads 01 : 01 : 00, whereas 90061 shows all four fields. Days may exceed two digits, and
    // 59.9996 rounds up to a full minute.
    const Case cases[] = {
        {59, "00 : 59"},         {3725, "01 : 02 : 05"}, {90061, "01 : 01 : 01 : 01"}, {86405, "01 : 00 : 05"},
        {86460, "01 : 01 : 00"}, {0, "00 : 00"},         {8'640'000, "100 : 00 : 00"}, {59.9996, "01 : 00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ModelUtils::GetTimeLeftFormat1String(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(Game::Utils::GetTimeLeftFormat1String(c.seconds), c.text) << c.seconds;
    }
}

TEST(ModelUtils, ListsAreResizedOnlyWhenTheirLengthDiffers) {
    std::vector<int> list = {1, 2, 3};
    ModelUtils::CheckArrayLength(list, 3);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    ModelUtils::CheckArrayLength(list, 2);
    // A length mismatch discards the old contents, leaving default values and not the first two
    // elements.
    EXPECT_EQ(list, (std::vector<int>{0, 0}));
    std::vector<std::shared_ptr<std::string>> texts = {std::make_shared<std::string>("kept"), nullptr};
    // With a matching length the existing objects are kept, and null entries are filled with
    // default-constructed ones.
    ModelUtils::CheckArrayStruct(texts, 2);
    EXPECT_EQ(*texts[0], "kept");
    ASSERT_NE(texts[1], nullptr);
    EXPECT_EQ(*texts[1], "");
    // 86400 + 7200 + 1800 + 10 seconds.
    EXPECT_EQ(ModelUtils::ParseTime("1D;2H;30M;10S"), 95410.0);
}

// Tests that create game objects run on this fixture; the rest use plain TEST.
class SceneUtils : public testing_support::EngineTest {};

TEST_F(SceneUtils, ChildrenAreDestroyedAndComponentsReused) {
    auto& parent = platform::GameObject::Create("Parent");
    platform::GameObject::Create("A", parent);
    platform::GameObject::Create("B", parent);
    ModelUtils::DestroyChilds(parent);
    // The children are only required to be gone once a frame has run.
    RunFrames(1);
    EXPECT_EQ(parent.ChildCount(), 0u);

    struct Marker : platform::Component {};
    auto& first = ModelUtils::GetOrAddComponent<Marker>(parent);
    // The lookup also accepts a component in place of its object, and must return the same
    // instance without adding a second.
    EXPECT_EQ(&ModelUtils::GetOrAddComponent<Marker>(first), &first);
    EXPECT_EQ(parent.GetComponents<Marker>().size(), 1u);
}

TEST(ModelUtils, RectanglesComeFromTheFirstAndThirdCorners) {
    // Bottom-left, top-left, top-right, bottom-right.
    const std::array<glm::vec3, 4> corners{glm::vec3(10, 20, 0), glm::vec3(10, 70, 0), glm::vec3(40, 70, 0),
                                           glm::vec3(40, 20, 0)};
    // The origin is the first corner and the size is the distance to the third: 40 - 10 = 30 by 70
    // - 20 = 50.
    EXPECT_EQ(ModelUtils::GetRect(corners), (platform::UIRect{10, 20, 30, 50}));
    // A mirrored element still has a positive extent.
    const std::array<glm::vec3, 4> mirrored{glm::vec3(40, 20, 0), glm::vec3(40, 70, 0), glm::vec3(10, 70, 0),
                                            glm::vec3(10, 20, 0)};
    // Only the size is made positive. The origin stays at the first corner, x = 40, and does not
    // move to the smaller x.
    EXPECT_EQ(ModelUtils::GetRect(mirrored), (platform::UIRect{40, 20, 30, 50}));
}

TEST_F(SceneUtils, AlphaChangesAloneKeepTheColour) {
    auto& object = platform::GameObject::Create("Picture");
    object.AddComponent<platform::RectTransform>();
    auto& picture = object.AddComponent<platform::Picture>();
    picture.SetColor({0.25f, 0.5f, 0.75f, 1.0f});
    ModelUtils::SetAlpha(picture, 0.4f);
    EXPECT_EQ(picture.Color(), glm::vec4(0.25f, 0.5f, 0.75f, 0.4f));
}

TEST(ModelUtils, CopiesGoToTheSystemClipboard) {
    struct Clipboard : platform::SystemBridge {
        // Points to a list owned by the test, because the bridge itself is handed over to
        // DeviceServices and the copied texts must still be readable here.
        std::vector<std::string>* texts;
        explicit Clipboard(std::vector<std::string>* target) : texts(target) {}
        bool SetClipboardText(const std::string& text) override {
            texts->push_back(text);
            return true;
        }
        bool OpenUrl(const std::string&) override { return false; }
    };
    std::vector<std::string> texts;
    platform::DeviceServices::Set(std::make_unique<Clipboard>(&texts));
    ModelUtils::CopyToClipboard("support id 42");
    EXPECT_EQ(texts, (std::vector<std::string>{"support id 42"}));
}

TEST(GameUtils, SeedsComeFromTheStrongSourceWithinRange) {
    std::set<std::int32_t> seeds;
    for (int i = 0; i < 1000; ++i) {
        const auto seed = Game::Utils::CreateSeed();
        EXPECT_GE(seed, 0);
        EXPECT_LT(seed, 2147483647);
        seeds.insert(seed);
    }
    // The set drops duplicates, so up to nine repeats in 1000 seeds are tolerated. A constant or
    // short-cycle source would fail.
    EXPECT_GT(seeds.size(), 990u);
}

}  // namespace
