/*
 * Builds resource counters, keeps them in step with the player's store and finds the counter a
 * reward should fly to. OnEnable subscribes to the shop button and the store, adds the counter to
 * a shared list and refreshes it; OnDisable takes all of that back. Changes of the amount go
 * through Refresh, which updates the shop button, the text and, if asked, the icon before telling
 * its own listeners. AimRewardFlights uses the shared list to fill a reward button with flights.
 */
#include "game/ui/ResourceView.h"

#include "game/config/VOCost.h"
#include "game/screens/castle/Castle.h"
#include "game/screens/castle/MainBottomMenu.h"
#include "game/state/UserEnv.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/RewardAnimationMobileManager.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Game {

namespace {

// The counters now enabled, in the order they were shown.
std::vector<platform::Handle<ResourceView>>& Shown() {
    // One list shared by all counters, made at first use. It holds handles, so an entry whose
    // counter has been destroyed can be recognised and dropped.
    static std::vector<platform::Handle<ResourceView>> views;
    return views;
}

}  // namespace

ResourceView* ResourceView::FindShown(const std::string& kind) {
    auto& views = Shown();
    std::erase_if(views, [](const platform::Handle<ResourceView>& view) { return !view.IsAlive(); });
    // Searched from the back: if a screen and a dialog opened over it both show the same kind, the
    // dialog's counter was enabled later and wins.
    for (auto at = views.rbegin(); at != views.rend(); ++at)
        if (auto* view = at->TryGet(); view != nullptr && view->m_Kind == kind) return view;
    return nullptr;
}

ResourceView& ResourceView::Build(const std::string& name, platform::GameObject& parent, const std::string& kind,
                                  bool withShopButton) {
    auto& frame = Theme::Panel(name, parent, PanelKind::Well);
    frame.GetRectTransform().SetSizeDelta({252, 84});
    frame.SetRaycastTarget(false);
    // Built inactive so that the counter first reads the store once its parts are set.
    frame.GetGameObject().SetActive(false);
    auto& view = frame.GetGameObject().AddComponent<ResourceView>();
    view.m_Kind = kind;
    auto& count = Theme::Label("Count", frame.GetGameObject(), "", TextRole::Value);
    count.SetOutline(4, Theme::Outline);
    count.SetWrap(false);
    count.SetAutoSize(true, 24, Theme::HeadingSize);
    auto& countRect = count.GetRectTransform();
    countRect.Stretch();
    countRect.SetOffsetMin({72, 0});
    // The wider right margin keeps the amount clear of the shop button.
    countRect.SetOffsetMax({withShopButton ? -52.0f : -12.0f, 0});
    view.m_Text = platform::Handle<UIText>(&count);
    auto& icon = Theme::Icon("Icon", frame.GetGameObject(), VOCost::GetIconPath(kind), 88);
    icon.GetRectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    icon.GetRectTransform().SetAnchoredPosition({30, 0});
    view.m_HasIcon = true;
    view.m_Icon = platform::Handle<AddressableImage>(&icon);
    // Made even without a shop; Refresh then keeps it hidden because m_HasShopButton is false.
    auto& shop = Theme::IconButton(name + "_Shop", frame.GetGameObject(), ButtonKind::Confirm, "+", 72);
    shop.GetRectTransform().SetAnchors({1, 0.5f}, {1, 0.5f});
    shop.GetRectTransform().SetAnchoredPosition({8, 0});
    view.m_HasShopButton = withShopButton;
    view.m_ShopButton = platform::Handle<UIButton>(&shop);
    frame.GetGameObject().SetActive(true);
    return view;
}

void ResourceView::OnEnable() {
    // A nonzero id means the click is already subscribed. m_HasShopButton must be set before the
    // counter is enabled, or the button gets no handler.
    if (auto* button = m_ShopButton.TryGet(); button != nullptr && m_HasShopButton && _shopClick == 0)
        _shopClick = button->Clicked().Add(*this, [this] { OnShopClicked(); });
    if (UserEnv::HasInstance())
        _resourceChanged =
            UserEnv::Instance().ResourceChanged().Subscribe(*this, [this](const ResourceChangedEventArgs& args) {
                // m_Kind is read when the event arrives, so a counter given another kind follows
                // the new one without subscribing again.
                if (args.Kind == m_Kind) Refresh(args.NewCount);
            });
    Shown().emplace_back(this);
    Refresh();
}

void ResourceView::OnDisable() {
    // Removes this counter and, in the same pass, entries that have died.
    std::erase_if(Shown(), [this](const platform::Handle<ResourceView>& view) {
        return !view.IsAlive() || view.TryGet() == this;
    });
    if (auto* button = m_ShopButton.TryGet(); button != nullptr && _shopClick != 0)
        button->Clicked().Remove(_shopClick);
    // Back to zero so that the next OnEnable subscribes again.
    _shopClick = 0;
    // The subscription only removes its handler while the store's event still exists.
    _resourceChanged.Reset();
}

bool ResourceView::ShopIsOpen() {
    std::shared_ptr<const VORequirement> requirement;
    return MainBottomMenu::CheckShopAvailable(requirement);
}

void ResourceView::Refresh(std::optional<int> customCount) {
    // The shop button is no way round the shop's own lock.
    if (auto* button = m_ShopButton.TryGet()) button->GetGameObject().SetActive(m_HasShopButton && ShopIsOpen());
    // With neither a given count nor a store, the last Count stays and is shown again.
    if (customCount) Count = *customCount;
    else if (UserEnv::HasInstance())
        Count = UserEnv::Instance().GetCostCount(m_Kind);
    if (auto* text = m_Text.TryGet()) text->SetText(std::to_string(Count));
    // Build leaves m_IsLoadIcon false because Theme::Icon was already given the path, so its
    // counters do not load the icon again at each refresh.
    if (m_HasIcon && m_IsLoadIcon)
        if (auto* icon = m_Icon.TryGet()) icon->Load(VOCost::GetIconPath(m_Kind));
    // Raised last, so listeners see the new Count and text.
    _refreshed.Raise();
}

void ResourceView::AimRewardFlights(UniversalRewardButton& button, platform::GameObject& rewards) {
    // The list is rebuilt from the cells in use now, so calling this again for the same button
    // replaces the old flights instead of doubling them.
    button.rewardsList.clear();
    // The dialog may still be hidden while it is filled: a cell counts when nothing between it and
    // `rewards` is switched off.
    const auto inUse = [&rewards](const platform::GameObject& cell) {
        // Each object's own switch is tested, not its state in the hierarchy, since a hidden
        // dialog would make every cell look inactive. The state of `rewards` itself does not
        // count.
        for (const auto* at = &cell; at != nullptr && at != &rewards; at = at->Parent())
            if (!at->ActiveSelf()) return false;
        return true;
    };
    for (auto* slot : rewards.GetComponentsInChildren<ItemSlot>(true)) {
        if (!slot->Data || !inUse(slot->GetGameObject())) continue;
        auto* counter = FindShown(slot->Data->Kind);
        auto* icon = slot->m_Icon.TryGet();
        if (counter == nullptr || icon == nullptr) continue;
        // The copies land on the counter's own icon when it has one.
        auto* target = counter->m_Icon ? &counter->m_Icon->GetRectTransform() : &counter->GetRectTransform();
        // The count label goes along because the button later reads from its text how many copies
        // to fly.
        button.rewardsList.push_back({slot->Data->Kind, platform::Handle<platform::Picture>(icon), slot->m_CountLabel,
                                      platform::Handle<platform::RectTransform>(target), 1.0f});
    }
    // Without any flight the component is disabled, and its click handler then does nothing.
    button.SetEnabled(!button.rewardsList.empty());
}

platform::Subscription ResourceView::Refreshed(const platform::Object& owner, std::function<void()> handler) {
    // Called before the subscription, while the handler has not been moved from.
    handler();
    return _refreshed.Subscribe(owner, std::move(handler));
}

void ResourceView::OnShopClicked() {
    // The lock is checked again at the click because it may have changed since the last refresh.
    if (Castle::HasInstance() && ShopIsOpen()) Castle::Instance().ChangeCastleMode(CastleSceneVariant::Shop, m_Kind);
}

}  // namespace Game
