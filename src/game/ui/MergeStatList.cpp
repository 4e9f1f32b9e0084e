/*
 * Shows up to four fusion specials as rows of icon, glow and text. MergeStatList::Build makes the
 * four rows once and keeps handles to them; its Assign then pairs each row with a fusion level and
 * its description, hides the rows that have none and hands the rest to MergeStatListItem::Assign.
 * That call compares the row's level with the item's to pick steady glow, pulse or dimming. The
 * rows are reused from one Assign to the next, so a row's running pulse is its only lasting state
 * and is ended before new content goes in.
 */
#include "game/ui/MergeStatList.h"

#include "game/combat/effects/EffectDesc.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/config/EquipmentRecords.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/LangHelper.h"
#include "game/ui/StatBlock.h"
#include "game/ui/Theme.h"
#include "game/ui/UIText.h"
#include "platform/animation/Tweens.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"

#include <array>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

std::optional<glm::vec4> ValueColor() { return CanvasManager::SkillDescValueColor(); }

}  // namespace

// Builds the row's objects and stores handles to the three parts that Assign fills; it sets no
// effect, so the row shows no special until Assign is called.
MergeStatListItem& MergeStatListItem::Build(GameObject& parent, const std::string& name) {
    auto& rect = Theme::Rect(name, parent);
    Theme::Row(rect.GetGameObject(), Theme::Step, {0, 0, Theme::Step, 0})
        .SetChildAlignment(platform::Alignment::MiddleLeft);
    Theme::Size(rect.GetGameObject(), 0, 84);
    auto& item = rect.GetGameObject().AddComponent<MergeStatListItem>();
    auto& holder = Theme::Rect("IconHolder", rect.GetGameObject());
    Theme::Size(holder.GetGameObject(), 84, 84);
    auto& glowRect = Theme::Fill("Glow", holder.GetGameObject(), -Theme::Gap);
    auto& glow = glowRect.GetGameObject().AddComponent<AddressableImage>();
    glow.SetRaycastTarget(false);
    glow.SetColor(Theme::MainColor);
    // The theme's soft round light, white so that the colour above tints it.
    glow.Load(AddressableImage::GetAtlasedSpritePath("UI/Theme/Theme", "glow"));
    auto& iconRect = Theme::Fill("Icon", holder.GetGameObject(), 6);
    auto& icon = iconRect.GetGameObject().AddComponent<AddressableImage>();
    icon.SetRaycastTarget(false);
    icon.SetFittingMode(STRETCH_RATIO);
    auto& label = Theme::Label("Label", rect.GetGameObject(), "", TextRole::Body, platform::Alignment::MiddleLeft);
    // The icon holder keeps a fixed 84 while the label takes the width that is left, and its text
    // size adapts within the limits set below.
    Theme::Size(label.GetGameObject(), 0, 84).SetFlexibleWidth(1);
    label.SetAutoSize(true, 24, Theme::SmallSize);
    item.glow = Handle<AddressableImage>(&glow);
    item.icon = Handle<AddressableImage>(&icon);
    item.label = Handle<UIText>(&label);
    return item;
}

// True just for a row whose endless fade is running; a steadily glowing row has no tween and gives
// false.
bool MergeStatListItem::IsPulsing() const { return _glowTween && _glowTween->IsActive(); }

void MergeStatListItem::StopGlow() {
    // The tween is shared, so letting go of this pointer alone need not end it; Kill does, and a
    // second call finds nothing to do.
    if (_glowTween) _glowTween->Kill();
    _glowTween.reset();
}

void MergeStatListItem::OnDestroy() {
    StopGlow();
    UIBehaviour::OnDestroy();
}

// With itemFusion 2 in upgrade mode, row 1 glows steadily, row 2 pulses, and rows 3 and 4 lose
// their glow and are shaded to 0.45. Outside upgrade mode row 2 glows steadily like row 1.
void MergeStatListItem::Assign(int statFusion, int itemFusion, const EffectDesc& desc, bool isUpgradeMode) {
    StopGlow();
    if (auto* image = glow.TryGet()) {
        // A pulse that was stopped midway leaves the glow partly faded, so alpha goes back to 1
        // before the row's new state is chosen.
        auto color = image->Color();
        color.a = 1;
        image->SetColor(color);
        image->GetGameObject().SetActive(itemFusion >= statFusion);
        if (statFusion == itemFusion && isUpgradeMode) {
            // The fade's callbacks hold a handle and not the raw pointer: once the image is gone
            // they read a clear colour and write nothing.
            Handle<AddressableImage> held(image);
            auto tween = platform::Tweens::FadeColour([held] { return held ? held->Color() : glm::vec4(0.0f); },
                                                      [held](const glm::vec4& value) {
                                                          if (auto* target = held.TryGet()) target->SetColor(value);
                                                      },
                                                      0.0f, animationDuration);
            // Yoyo runs the fade to 0 and back again, so with the default 0.6 seconds one full
            // pulse takes 1.2. It has no end of its own and lasts until StopGlow.
            tween->SetLoops(platform::Tween::Infinite, platform::LoopType::Yoyo).SetTarget(*image);
            _glowTween = tween;
        }
    }
    // A special still to be earned stands dimmed.
    const float shade = itemFusion >= statFusion ? 1.0f : 0.45f;
    if (auto* image = icon.TryGet()) {
        const auto effect = Conf::GetCombatEffect(desc.Kind);
        image->Load(AddressableImage::GetAtlasedSpritePath(StatBlock::StatIconsAtlas, effect ? effect->Icon : ""));
        image->SetColor({1, 1, 1, shade});
    }
    if (auto* text = label.TryGet()) {
        text->SetText(LangHelper::GetEffectDesc(desc, ValueColor()));
        // Just alpha is replaced, so the label keeps the colour its text role gave it.
        auto colour = text->Color();
        colour.a = shade;
        text->SetColor(colour);
    }
}

MergeStatList& MergeStatList::Build(GameObject& parent) {
    auto& rect = Theme::Rect("MergeStatList", parent);
    Theme::Column(rect.GetGameObject(), Theme::Step);
    // The list's height follows its rows, so hiding a row needs no size set by hand.
    rect.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    auto& list = rect.GetGameObject().AddComponent<MergeStatList>();
    list.special1 = Handle<MergeStatListItem>(&MergeStatListItem::Build(rect.GetGameObject(), "Special1"));
    list.special2 = Handle<MergeStatListItem>(&MergeStatListItem::Build(rect.GetGameObject(), "Special2"));
    list.special3 = Handle<MergeStatListItem>(&MergeStatListItem::Build(rect.GetGameObject(), "Special3"));
    list.special4 = Handle<MergeStatListItem>(&MergeStatListItem::Build(rect.GetGameObject(), "Special4"));
    return list;
}

void MergeStatList::Assign(int itemFusion, const VOFusionSpecial& fusionSpecial, bool isUpgradeMode) {
    // The order of this table is the rule for levels: entry n stands for fusion n + 1. The
    // description pointers are borrowed from fusionSpecial for this call alone.
    const std::array<std::pair<MergeStatListItem*, const EffectDesc*>, 4> rows = {{
        {special1.TryGet(), fusionSpecial.Special1Desc.get()},
        {special2.TryGet(), fusionSpecial.Special2Desc.get()},
        {special3.TryGet(), fusionSpecial.Special3Desc.get()},
        {special4.TryGet(), fusionSpecial.Special4Desc.get()},
    }};
    for (std::size_t n = 0; n < rows.size(); ++n) {
        auto [row, desc] = rows[n];
        if (row == nullptr) continue;
        // A missing special hides its row without moving the others up: with no second special,
        // the third row still stands for fusion 3.
        row->GetGameObject().SetActive(desc != nullptr);
        if (desc != nullptr) row->Assign(static_cast<int>(n) + 1, itemFusion, *desc, isUpgradeMode);
    }
}

}  // namespace Game
