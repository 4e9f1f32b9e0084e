#pragma once
// The specials an item kind gains with fusion, one row per fusion level: earned specials glow, the one
// a fusion is about to add pulses, later ones stay dark.

#include "platform/ui/UIBehaviour.h"

#include <memory>

namespace platform {
class Tween;
}

namespace Game {

class AddressableImage;
class EffectDesc;
class UIText;
class VOFusionSpecial;

class MergeStatListItem : public platform::UIBehaviour {
public:
    float animationDuration = 0.6f;
    platform::Handle<AddressableImage> glow;
    platform::Handle<AddressableImage> icon;
    platform::Handle<UIText> label;

    static MergeStatListItem& Build(platform::GameObject& parent, const std::string& name);
    void Assign(int statFusion, int itemFusion, const EffectDesc& desc, bool isUpgradeMode);
    bool IsPulsing() const;

protected:
    void OnDestroy() override;

private:
    void StopGlow();
    std::shared_ptr<platform::Tween> _glowTween;
};

class MergeStatList : public platform::UIBehaviour {
public:
    platform::Handle<MergeStatListItem> special1;
    platform::Handle<MergeStatListItem> special2;
    platform::Handle<MergeStatListItem> special3;
    platform::Handle<MergeStatListItem> special4;

    static MergeStatList& Build(platform::GameObject& parent);
    void Assign(int itemFusion, const VOFusionSpecial& fusionSpecial, bool isUpgradeMode);
};

}  // namespace Game
