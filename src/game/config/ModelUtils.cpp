/*
 * Does percentage arithmetic, percent rolls, display texts and small scene edits for other game
 * code. The percentage functions compute in float and differ in when and which way they round. The
 * rolls draw from the generator passed in, or from the single shared one when it is null, so calls
 * without a generator advance a common sequence. That generator and the postfix table are created
 * on first use and then kept.
 */
#include "game/config/ModelUtils.h"

#include "game/config/ConfUtils.h"
#include "platform/core/Numbers.h"
#include "platform/core/OrderedMap.h"
#include "platform/device/DeviceServices.h"
#include "platform/ui/Graphic.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Game::Model {
namespace {

using platform::Numbers::CeilToInt;
using platform::Numbers::FloorToInt;

// Keys go in ascending, because ConvertNumberToPrettyString walks back from the end to meet the
// largest threshold first.
const platform::OrderedMap<std::int32_t, std::string>& BigNumPostfixes() {
    static const auto table = [] {
        platform::OrderedMap<std::int32_t, std::string> map;
        map.Set(1000, "K");
        map.Set(1000000, "M");
        map.Set(1000000000, "B");
        return map;
    }();
    return table;
}

// "{0:D2}": at least two digits, the sign in front of them.
std::string TwoDigits(std::int64_t value) {
    // The sign is split off because a width of 2 would count it: -5 would print as "-5", not
    // "-05".
    return value < 0 ? "-" + fmt::format("{:02}", -value) : fmt::format("{:02}", value);
}

// Clamping first keeps the result within a byte: 1.5 gives 255, and 0.2 gives 51.
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(platform::Numbers::RoundToInt(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

platform::Random& Utils::Random() {
    static platform::Random random;
    return random;
}

// 7 at 15 percent is 1.05 and gives 2; -7 gives -1, since rounding up goes toward positive
// infinity.
std::int32_t Utils::ValueOfPercent(std::int32_t value, std::int32_t percent) {
    const auto product = static_cast<std::int64_t>(value) * percent;
    return CeilToInt(static_cast<float>(product) / 100.0f);
}

std::int32_t Utils::ValueOfPercent_FixBig(std::int32_t value, std::int32_t percent) {
    return CeilToInt(static_cast<float>(percent) / 100.0f * static_cast<float>(value));
}

// Rounds toward negative infinity: 7 at 15 percent gives 1, and -7 gives -2.
std::int32_t Utils::ValueOfPercentFloor(std::int32_t value, std::int32_t percent) {
    const auto product = static_cast<std::int64_t>(value) * percent;
    return FloorToInt(static_cast<float>(product) / 100.0f);
}

float Utils::ValueOfPercent(float value, float percent) {
    return static_cast<float>(CeilToInt(value * percent / 100.0f));
}

bool Utils::TestPercent(std::int32_t percent, platform::Random* random) {
    if (percent <= 0) return false;
    platform::Random& generator = random ? *random : Random();
    // At 30 percent the draws 0 to 29 pass; from 100 percent upward every draw passes.
    return generator.Next(0, 100) < percent;
}

bool Utils::TestPercent(float percent, platform::Random* random) {
    platform::Random& generator = random ? *random : Random();
    // Drawing before looking at percent keeps the generator in step: an early return at 0 would
    // shift the later draws of a seeded sequence.
    const double draw = generator.NextDouble();
    return draw * 100.0 < static_cast<double>(percent) && percent > 0.0f;
}

glm::vec4 Utils::ToColor(std::int32_t rgb, float alpha) {
    const auto bits = static_cast<std::uint32_t>(rgb);
    return {static_cast<float>((bits >> 16) & 0xFF) / 255.0f, static_cast<float>((bits >> 8) & 0xFF) / 255.0f,
            static_cast<float>(bits & 0xFF) / 255.0f, alpha};
}

std::string Utils::ColoredString(const std::string& text, RGBAColor color) {
    // The enum is packed in the tag's own channel order, and the padding to eight digits matters:
    // Black must print as 000000FF, not FF.
    return fmt::format("<color=#{0:08X}>{1}</color>", static_cast<std::uint32_t>(color), text);
}

std::string Utils::GetColoredString(const std::string& text, const glm::vec4& color) {
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", Channel(color.r), Channel(color.g),
                       Channel(color.b), Channel(color.a), text);
}

std::string Utils::GetSizedString(const std::string& text, float size) {
    return fmt::format("<size={0}%>{1}</size>", platform::Numbers::SaturatingCast<std::int32_t>(size * 100.0f), text);
}

// With a largestPlain of 9999, 12500 becomes "12K": the quotient is rounded down. A number above
// largestPlain but under 1000 reaches no postfix and stays plain.
std::string Utils::ConvertNumberToPrettyString(float number, std::int32_t largestPlain) {
    if (number <= static_cast<float>(largestPlain)) return platform::Numbers::Format(number);
    const auto& postfixes = BigNumPostfixes();
    for (auto it = postfixes.end(); it != postfixes.begin();) {
        --it;
        if (std::fabs(number) >= static_cast<float>(it->first))
            return fmt::format("{0}{1}", FloorToInt(number / static_cast<float>(it->first)), it->second);
    }
    return platform::Numbers::Format(number);
}

// 90061.5 seconds gives "01 : 01 : 01 : 01", and 59.9996 gives "01 : 00" because rounding comes
// before the split. Day and hour parts appear when nonzero, minutes and seconds regardless.
std::string Utils::GetTimeLeftFormat1String(double seconds) {
    // A duration rounded to the millisecond, split as a time span is: every part truncated toward zero.
    const auto totalMs = static_cast<std::int64_t>(platform::Numbers::RoundHalfAway(seconds * 1000.0));
    const std::int64_t days = totalMs / 86'400'000;
    const std::int64_t hours = totalMs / 3'600'000 % 24;
    const std::int64_t minutes = totalMs / 60'000 % 60;
    const std::int64_t secs = totalMs / 1000 % 60;
    std::string text;
    if (days != 0) text += TwoDigits(days) + " : ";
    if (hours != 0) text += TwoDigits(hours) + " : ";
    text += TwoDigits(minutes) + " : ";
    text += TwoDigits(secs);
    return text;
}

// Rounds down, not to the nearest: 1.29 gives 1.2 and -1.25 gives -1.3.
std::string Utils::FloatToStringSingleDigit(float value) {
    return platform::Numbers::Format(std::floor(value * 10.0f) / 10.0f);
}

double Utils::ParseTime(const std::string& text) { return ConfUtils::ParseTime(text); }

void Utils::CopyToClipboard(const std::string& text) { platform::DeviceServices::System().SetClipboardText(text); }

void Utils::DestroyChilds(platform::GameObject& object) {
    const auto children = object.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) platform::Object::Destroy(it->get());
}

}  // namespace Game::Model

namespace Game::Model {

// Corners (10, 20) and (40, 60) give position 10, 20 and size 30 by 40. The absolute values keep
// the size from going negative when the third corner lies below or left of the first.
platform::UIRect Utils::GetRect(const std::array<glm::vec3, 4>& corners) {
    return {corners[0].x, corners[0].y, std::abs(corners[0].x - corners[2].x), std::abs(corners[0].y - corners[2].y)};
}

platform::UIRect Utils::GetWorldRect(const platform::RectTransform& rect) { return GetRect(rect.WorldCorners()); }

void Utils::SetAlpha(platform::Graphic& graphic, float alpha) {
    glm::vec4 color = graphic.Color();
    color.a = alpha;
    graphic.SetColor(color);
}

}  // namespace Game::Model
