#pragma once
// Small operations shared by many views: icon paths of units, spells and stars, the star tier of a
// unit, coloured rich text, progress bars made with a clipping mask, forced layout rebuilds and whether
// an image can take clicks. UISettings holds the UI's tuning values.

#include "platform/ui/Canvas.h"

#include <optional>
#include <string>
#include <utility>

namespace platform {
class Picture;
class RectTransform;
}  // namespace platform

namespace Game {

struct UISettings {
    glm::vec2 CameraFitAreaSize{10.8f, 19.2f};
    glm::vec4 SkillDescValueColor{1.0f, 0.788f, 0.302f, 1.0f};
    int DragableObjectOffset = 0;
    float CombatAreaSpacing = 0.0f;
    float CellOffsetX = 2;
    float CellOffsetY = 2;
    int FlyTextRandomRange = 25;
    float FlyTextPunchPower = 1.2f;
    int CastleUnitsUIOffsetY = 150;
    int CastleSelectedUIOffsetY = 300;
};

class UIHelper {
public:
    static std::string GetUnitAvatarIconPath(const std::string& unitKind);
    static std::string GetSpellIconPath(const std::string& spellKind);
    static std::string GetStarIconPath(const std::string& rarity);
    // The tier and the stars shown within it: every tier shows one or two stars.
    static std::pair<std::optional<int>, int> CalcStars(int stars);
    static std::string GetColoredString(const std::string& text, glm::vec4 color);
    static void UpdateProgress(platform::RectMask& mask, int cur, int max);
    static void UpdateProgress(platform::RectMask& mask, float fraction);
    static void FlightText(const std::string& text);
    static void ForceRebuildLayouts(platform::RectTransform& root);
    static void ForceUpdateLayoutsAndCanvases(platform::RectTransform& root);
    static bool CanReceiveClicks(const platform::Picture* image, bool logErrors);
};

}  // namespace Game
