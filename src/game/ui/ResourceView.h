#pragma once
// A counter of one resource the player owns (gold, crystals...): its icon, the amount, and optionally a
// "+" that opens the castle shop on that resource's section once the shop is open to the player. It follows every
// change of the resource while it is enabled, so a screen that carries one never has to refresh it.

#include "platform/core/Event.h"
#include "platform/ui/UIBehaviour.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {
class GameObject;
}  // namespace platform

namespace Game {

class AddressableImage;
class UIButton;
class UniversalRewardButton;
class UIText;

class ResourceView : public platform::UIBehaviour {
public:
    std::string m_Kind;
    platform::Handle<UIText> m_Text;
    bool m_HasShopButton = false;
    platform::Handle<UIButton> m_ShopButton;
    bool m_HasIcon = false;
    platform::Handle<AddressableImage> m_Icon;
    bool m_IsLoadIcon = false;
    int Count = 0;

    // A counter of `kind` in the theme's look: a well with the resource's icon at its left end, the
    // amount, and a "+" shop button at its right end when `withShopButton`. Named "<name>", with the
    // button "<name>_Shop".
    static ResourceView& Build(const std::string& name, platform::GameObject& parent, const std::string& kind,
                               bool withShopButton);

    const std::string& Kind() const { return m_Kind; }
    // Shows the given count, or the player's own when none is given.
    void Refresh(std::optional<int> customCount = std::nullopt);
    // The counter of `kind` that a reward flies to: the one shown most recently, or null.
    static ResourceView* FindShown(const std::string& kind);
    // Points the button's reward flights at the counters on screen: one group for every reward cell
    // under `rewards` whose resource has a counter shown, flying from the cell's icon to that counter.
    static void AimRewardFlights(UniversalRewardButton& button, platform::GameObject& rewards);
    // The handler runs once at once and then after every refresh, while the owner lives.
    [[nodiscard]] platform::Subscription Refreshed(const platform::Object& owner, std::function<void()> handler);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool ShopIsOpen();
    void OnShopClicked();

    platform::Event<> _refreshed;
    platform::Subscription _resourceChanged;
    std::uint64_t _shopClick = 0;
};

}  // namespace Game
