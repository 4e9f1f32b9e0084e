/*
 * Pins down the small building blocks other code relies on: number parsing and rounding, an
 * insertion-ordered map, a seeded random generator, a stable sort and the frame clock. The tests
 * are independent of each other, but the C locale and the clock are global, so the tests that
 * change them put them back.
 */
#include "platform/core/Numbers.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Random.h"
#include "platform/core/StableSort.h"
#include "platform/core/Time.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <clocale>

using namespace platform;

namespace {

TEST(Numbers, ParseStrictlyAndTheSameInEveryLocale) {
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // a comma locale, if the machine has it
    EXPECT_EQ(Numbers::ParseFloat("1.5"), 1.5f);
    // A comma is refused even where the locale uses it as the decimal point, so data files read
    // alike everywhere.
    EXPECT_EQ(Numbers::ParseFloat("1,5"), std::nullopt);
    EXPECT_EQ(Numbers::ParseInt("+12"), 12);
    EXPECT_EQ(Numbers::ParseInt("12x"), std::nullopt);
    // A leading plus is accepted, but dropping it must not leave "-5" to be parsed as a number of
    // its own.
    EXPECT_EQ(Numbers::ParseInt("+-5"), std::nullopt);
    EXPECT_EQ(Numbers::ParseFloat("+-1.5"), std::nullopt);
    EXPECT_EQ(Numbers::ParseInt(""), std::nullopt);
    EXPECT_EQ(Numbers::ParseInt("99999999999"), std::nullopt);
    EXPECT_EQ(Numbers::ParseDouble("nan"), std::nullopt);
    EXPECT_EQ(Numbers::Format(0.1f), "0.1");
    EXPECT_EQ(Numbers::Format(2.5), "2.5");
    std::setlocale(LC_ALL, "C");
}

TEST(Numbers, RoundsHalvesToEvenAndSaturates) {
    struct Case {
        float in;
        int out;
    };
    // Halves go to the even neighbour, so 1.5 and 2.5 both give 2. Adding 0.5 and truncating would
    // turn 2.5 into 3.
    for (auto [in, out] : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{-0.5f, 0}, Case{-1.5f, -2}, Case{2.6f, 3}})
        EXPECT_EQ(Numbers::RoundToInt(in), out) << in;
    // Converting a float that is out of range, or NaN, to int is undefined in C++, so these
    // results need explicit handling.
    EXPECT_EQ(Numbers::RoundToInt(1e20f), INT32_MAX);
    EXPECT_EQ(Numbers::SaturatingCast<int>(std::nanf("")), 0);
    EXPECT_EQ(Numbers::SaturatingAdd(INT32_MAX, 5), INT32_MAX);
}

TEST(OrderedMapTest, WalksInInsertionOrder) {
    OrderedMap<std::string, int> map;
    map["zeta"] = 1;
    map["alpha"] = 2;
    map.Set("mid", 3);
    map.Set("zeta", 9);  // keeps its place
    EXPECT_TRUE(map.erase("alpha"));
    map["beta"] = 4;
    std::vector<std::string> keys;
    for (auto& [key, value] : map) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "mid", "beta"}));
    EXPECT_EQ(map.at("zeta"), 9);
    EXPECT_THROW((void)map.at("alpha"), std::out_of_range);
}

TEST(RandomTest, ASeedGivesTheSameSequenceAndBoundedDrawsStayInRange) {
    // Each draw advances the generator, so both must make the same calls in the same order to stay
    // in step.
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const int x = a.Next(-3, 7);
        EXPECT_EQ(x, b.Next(-3, 7));
        EXPECT_GE(x, -3);
        EXPECT_LT(x, 7);
        const double d = a.NextDouble();
        EXPECT_EQ(d, b.NextDouble());
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
    // The upper bound is exclusive; an empty range gives the lower bound instead of failing.
    EXPECT_EQ(a.Next(5, 5), 5);
    EXPECT_EQ(a.Next(0), 0);
    // Fixed values: a seed must mean the same on every machine and compiler, and in every later version.
    Random fixed(7);
    EXPECT_EQ(fixed.Next(1000), 700);
    EXPECT_EQ(fixed.Next(-3, 7), -1);
    EXPECT_DOUBLE_EQ(fixed.NextDouble(), 0.83962746187641979);
}

TEST(StableSortTest, KeepsEqualElementsInOrder) {
    std::vector<std::pair<int, int>> items;
    // The second number is the original position, so among equal keys it must still rise after
    // sorting.
    for (int i = 0; i < 100; ++i) items.emplace_back(i % 3, i);
    StableSort(items, [](const auto& x, const auto& y) { return x.first < y.first; });
    for (std::size_t i = 1; i < items.size(); ++i) {
        ASSERT_LE(items[i - 1].first, items[i].first);
        if (items[i - 1].first == items[i].first) ASSERT_LT(items[i - 1].second, items[i].second);
    }
}

TEST(TimeTest, OneFrameIsCappedAtAThirdOfASecond) {
    Time::Reset();
    Time::SetTimeScale(2.0f);
    Time::BeginFrame(5.0);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 3.0f);
    // The cap comes before the time scale: 5 seconds become 1/3, then 1/3 * 2 = 2/3. A scaled
    // delta may therefore exceed the cap.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 2.0f / 3.0f);
    Time::Reset();
}

}  // namespace
