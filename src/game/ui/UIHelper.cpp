/*
 * Turns game values into what views show: icon paths, star tiers, coloured markup, bar fill,
 * rebuilt layouts. The helpers keep no state of their own, except that a progress bar leaves a
 * small component on its mask. UpdateProgress stores the hidden share there and applies it at
 * once; the component's LateUpdate then repeats it whenever the measured width differs. The
 * integer form of UpdateProgress feeds the fractional one, and the canvas update runs the layout
 * rebuild first.
 */
#include "game/ui/UIHelper.h"

#include "game/ui/AddressableImage.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/FlyTextPanel.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// The mask's width in the units of the canvas above it, which is what its padding is measured in.
float WidthInCanvas(const platform::RectMask& mask) {
    const auto& rect = mask.GetRectTransform();
    float scale = std::abs(rect.LossyScale().x);
    if (auto* canvas = rect.FindCanvas()) {
        // A canvas scaled to zero would make the division meaningless; the mask's own world scale
        // is then used as it is.
        const float canvasScale = canvas->GetTransform().LossyScale().x;
        if (canvasScale != 0) scale = std::abs(scale / canvasScale);
    }
    return rect.Size().x * scale;
}

// The padding is in canvas units, so a bar set while its dialog pops in (scaled down) or before its
// layout settled would keep the wrong fill. The keeper remembers the hidden share and applies it again
// whenever the bar's width on the canvas changes.
class ProgressMaskKeeper : public platform::Component {
public:
    // Share of the bar that is clipped away, from 0 (full) to 1 (empty); a new keeper starts
    // empty.
    float hidden = 1.0f;

    void Apply(platform::RectMask& mask) {
        // The width is stored before the padding is set, so LateUpdate compares against the width
        // this padding was made for. With hidden 0.25 and a width of 200, the right padding
        // becomes 50.
        _width = WidthInCanvas(mask);
        platform::Padding padding = mask.GetPadding();
        padding.right = hidden * _width;
        mask.SetPadding(padding);
    }

protected:
    void LateUpdate() override {
        auto* mask = GetComponent<platform::RectMask>();
        // Exact comparison is enough: both sides come from the same calculation, so an unmoved bar
        // gives the same number and its padding is left alone.
        if (mask != nullptr && WidthInCanvas(*mask) != _width) Apply(*mask);
    }

private:
    float _width = 0.0f;
};

}  // namespace

std::string UIHelper::GetUnitAvatarIconPath(const std::string& unitKind) {
    std::string atlas;
    // One whole name is matched beside the prefixes, because "hero_card_random" lacks the "hr_"
    // that other heroes carry.
    if (unitKind == "hero_card_random" || StartsWith(unitKind, "hr_")) atlas = "Avatars/Heroes/Heroes";
    else if (StartsWith(unitKind, "en_"))
        atlas = "Avatars/Enemies/Enemies";
    else
        Hollowgate::Hollowgate::ReportError("GetUnitAvatarIconPath", "unexpected prefix, unitKind: '" + unitKind + "'");
    return AddressableImage::GetAtlasedSpritePath(atlas, unitKind);
}

std::string UIHelper::GetSpellIconPath(const std::string& spellKind) {
    std::string atlas;
    // The longer prefix has to be tested first: "sp_en_" also begins with "sp_", so in the other
    // order enemy spells would get the player spells' atlas.
    if (StartsWith(spellKind, "sp_en_")) atlas = "Cards/EnemySpells/EnemySpells";
    else if (StartsWith(spellKind, "sp_"))
        atlas = "Cards/Spells/Spells";
    else if (StartsWith(spellKind, "pa_"))
        atlas = "Cards/Passives/Passives";
    else
        Hollowgate::Hollowgate::ReportError("GetSpellIconPath", "unexpected prefix, spellKind: '" + spellKind + "'");
    return AddressableImage::GetAtlasedSpritePath(atlas, spellKind);
}

std::string UIHelper::GetStarIconPath(const std::string& rarity) {
    return AddressableImage::GetAtlasedSpritePath("Combat/SpecDialog/SpecDialog", "level_star_" + rarity);
}

// Two stars make a tier, counted from 0: 1 gives tier 0 with 1 star, 2 gives tier 0 with 2, 3
// gives tier 1 with 1, 4 gives tier 1 with 2. Zero or less has no tier.
std::pair<std::optional<int>, int> UIHelper::CalcStars(int stars) {
    if (stars <= 0) return {std::nullopt, 0};
    const int tier = (stars - 1) / 2;
    return {tier, stars - 2 * tier};
}

std::string UIHelper::GetColoredString(const std::string& text, glm::vec4 color) {
    const auto byte = [](float channel) {
        // Clamping keeps each channel within two hex digits; 0.788 becomes 201, written C9.
        return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a), text);
}

void UIHelper::UpdateProgress(platform::RectMask& mask, int cur, int max) {
    // A maximum of zero or less gives an empty bar instead of a division by zero; a value above
    // the maximum is clamped in the other overload.
    UpdateProgress(mask, max <= 0 ? 0.0f : static_cast<float>(cur) / static_cast<float>(max));
}

void UIHelper::UpdateProgress(platform::RectMask& mask, float fraction) {
    auto* keeper = mask.GetComponent<ProgressMaskKeeper>();
    // The keeper is added once per mask and found again by later calls, which only change its
    // share.
    if (keeper == nullptr) keeper = &mask.GetGameObject().AddComponent<ProgressMaskKeeper>();
    keeper->hidden = fraction < 0 ? 1.0f : 1.0f - std::clamp(fraction, 0.0f, 1.0f);
    keeper->Apply(mask);
}

void UIHelper::FlightText(const std::string& text) {
    // Without a canvas manager the text is dropped silently.
    if (CanvasManager::HasInstance())
        CanvasManager::Instance().ShowFlyText(text, FlyTextType::None, nullptr, false, 0.0f);
}

void UIHelper::ForceRebuildLayouts(platform::RectTransform& root) {
    auto groups = root.GetGameObject().GetComponentsInChildren<platform::LayoutGroup>(true);
    // Groups come parents first, so walking backwards settles the children before the parents that
    // measure them. The root is rebuilt last, whether or not it has a group itself.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate((*it)->GetRectTransform());
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
}

void UIHelper::ForceUpdateLayoutsAndCanvases(platform::RectTransform& root) {
    ForceRebuildLayouts(root);
    platform::Canvas::ForceUpdateCanvases();
}

bool UIHelper::CanReceiveClicks(const platform::Picture* image, bool logErrors) {
    const auto fail = [logErrors](const std::string& text) {
        if (logErrors) Hollowgate::Hollowgate::ReportError("UIHelper", text);
        return false;
    };
    if (image == nullptr) return fail("CanReceiveClicks: Image is null");
    const auto& object = image->GetGameObject();
    const std::string& name = object.Name();
    // The object's own switch is tested before the hierarchy, so the report tells a hidden image
    // from a hidden parent. The first failed test decides the result; logErrors affects only the
    // reporting.
    if (!object.ActiveSelf()) return fail("CanReceiveClicks: '" + name + "' inactive (activeSelf = false)");
    if (!object.ActiveInHierarchy())
        return fail("CanReceiveClicks: '" + name + "' inactive in hierarchy (parent disabled)");
    if (!image->Enabled()) return fail("CanReceiveClicks: Image '" + name + "' component disabled");
    if (!image->RaycastTarget()) return fail("CanReceiveClicks: Image '" + name + "' raycastTarget = false");
    return true;
}

}  // namespace Game
