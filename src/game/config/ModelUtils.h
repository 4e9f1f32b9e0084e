#pragma once
// Small operations beside the model records: percentage arithmetic, percent rolls on a shared
// generator, a random index, rich-text colour and size tags, short number and time texts, and a few
// helpers for scene objects and arrays.

#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Graphic;
}

namespace Game::Model {

// A packed colour 0xRRGGBBAA.
enum class RGBAColor : std::uint32_t {
    Black = 0x000000FF,
    Red = 0xE74A3EFF,
    PureRed = 0xFF0000FF,
    Green = 0x4E9A16FF,
    Blue = 0x2F6CC9FF,
    Purple = 0xB03BC5FF,
    White = 0xFFFFFFFF,
    CostAvailable = 0x382F26FF,
    CostUnavailable = 0xB9472DFF,
    FontBase = 0x372F26FF,
    FontStats = 0x18DB00FF,
};

class Utils {
public:
    // Seeded by the platform when first used; the default generator of the percent rolls and of the
    // combat fly texts.
    static platform::Random& Random();

    // Rounded up: any positive share of a positive value is at least 1. The product of value and
    // percent must stay below 2^31.
    static std::int32_t ValueOfPercent(std::int32_t value, std::int32_t percent);
    // Rounded up, dividing first so that large values do not overflow.
    static std::int32_t ValueOfPercent_FixBig(std::int32_t value, std::int32_t percent);
    static std::int32_t ValueOfPercentFloor(std::int32_t value, std::int32_t percent);
    static float ValueOfPercent(float value, float percent);

    // No draw at all for a percent of 0 or less; otherwise one draw of 0..99.
    static bool TestPercent(std::int32_t percent, platform::Random* random = nullptr);
    // Always exactly one draw of [0, 1).
    static bool TestPercent(float percent, platform::Random* random = nullptr);

    template <typename Collection>
    static std::int32_t RandomIndex(const Collection& collection, platform::Random& random) {
        return random.Next(0, static_cast<std::int32_t>(std::size(collection)));
    }

    static glm::vec4 ToColor(std::int32_t rgb, float alpha);
    static std::string ColoredString(const std::string& text, RGBAColor color);
    static std::string GetColoredString(const std::string& text, const glm::vec4& color);
    static std::string GetSizedString(const std::string& text, float size);
    static std::string ConvertNumberToPrettyString(float number, std::int32_t largestPlain);
    static std::string GetTimeLeftFormat1String(double seconds);
    static std::string FloatToStringSingleDigit(float value);
    static double ParseTime(const std::string& text);

    // The rectangle at the first corner with the extent between the first and third corners; corners come
    // bottom-left first, then clockwise.
    static platform::UIRect GetRect(const std::array<glm::vec3, 4>& corners);
    // The element's rectangle in world space.
    static platform::UIRect GetWorldRect(const platform::RectTransform& rect);
    // Keeps the picture's red, green and blue and gives it this alpha.
    static void SetAlpha(platform::Graphic& graphic, float alpha);

    // Puts the text on the system clipboard.
    static void CopyToClipboard(const std::string& text);

    // Destroys every child of the object, the last first.
    static void DestroyChilds(platform::GameObject& object);

    template <typename T>
    static T& GetOrAddComponent(platform::GameObject& object) {
        if (auto* found = object.GetComponent<T>()) return *found;
        return object.AddComponent<T>();
    }
    template <typename T>
    static T& GetOrAddComponent(platform::Component& component) {
        return GetOrAddComponent<T>(component.GetGameObject());
    }

    // A list of another length is replaced by a new one (the old contents are dropped).
    template <typename T>
    static void CheckArrayLength(std::vector<T>& list, std::size_t length) {
        if (list.size() != length) list = std::vector<T>(length);
    }
    // As CheckArrayLength; then every missing element, from the last down, becomes a new default one.
    template <typename T>
    static void CheckArrayStruct(std::vector<std::shared_ptr<T>>& list, std::size_t length) {
        CheckArrayLength(list, length);
        for (std::size_t i = list.size(); i-- > 0;)
            if (!list[i]) list[i] = std::make_shared<T>();
    }
};

}  // namespace Game::Model
