/*
 * Connects a shop card with the dialog that explains it. LootBoxData joins a box's item record to
 * its configuration, and a card holds one in an optional, so a card without data is a legal state.
 * Clicks and the end of the advert time-out leave the card as events that pass the card itself,
 * which lets one listener serve many cards. PossibleDropDialogData bundles the chest dialog's
 * input, including the LootBoxData of the box it describes. That dialog is also the source for its
 * own grid, which takes its item count from the stored data.
 */
#pragma once
// The shop's loot boxes: a card per box with its price (keys of the chest's rarity, or crystals when no key
// is at hand), the free opening for an advert with its time-out, and the progress towards the box's
// guaranteed reward; and the two dialogs behind a card's picture: what an equipment chest may hold, with
// the chance of each rarity, and what a gold pile gives.

#include "game/config/CSV.h"
#include "game/config/TRarity.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/UIGrid.h"
#include "platform/core/Event.h"
#include "platform/ui/UIBehaviour.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

class AddressableImage;
class AdsButton;
class AlertSignIcon;
class HintTrigger;
class UIButton;
class UIText;
class VOShopLootBox;
// The fixed underlying type is what allows this enum to be passed by value below without its
// enumerators; it must match the one in the full definition.
enum class VOShopLootBoxType : std::int32_t;
struct ShopLootBoxData;

// Copies share the two records rather than duplicating them, and a default-made value holds two
// null pointers.
struct LootBoxData {
    std::shared_ptr<ShopLootBoxData> Item;
    std::shared_ptr<VOShopLootBox> Conf;

    const std::string& Kind() const;
    // An empty result is distinct from an end time of zero, so test for a value before comparing
    // times.
    std::optional<double> AdsTimeoutEndTime() const;
};

class LootBox : public platform::UIBehaviour {
public:
    std::string m_Kind;
    // Starts false, like the other m_Has flags, so code that lays out a card has to set the flag
    // along with its handle for the two to agree.
    bool m_HasNameText = false;
    platform::Handle<UIText> m_NameText;
    bool m_HasDescText = false;
    platform::Handle<UIText> m_DescText;
    bool m_HasNormalRewardDescText = false;
    platform::Handle<UIText> m_NormalRewardDescText;
    bool m_HasCoolRewardDescText = false;
    platform::Handle<UIText> m_CoolRewardDescText;
    bool m_HasCoolRewardCountText = false;
    platform::Handle<UIText> m_CoolRewardCountText;
    bool m_IsCutBigCoolRewardCount = false;
    platform::Handle<UIButton> m_IconButton;
    platform::Handle<AddressableImage> m_Icon;
    bool m_HasOpenForAdsButton = false;
    platform::Handle<AdsButton> m_OpenForAdsButton;
    platform::Handle<UIText> m_OpenForAdsTimerText;
    bool m_HasOpenForPriceButton = false;
    platform::Handle<UIButton> m_OpenForPriceButton;
    platform::Handle<UIText> m_OpenForPriceText;
    platform::Handle<AddressableImage> m_OpenForPriceIcon;
    bool m_HasOpenForPriceInfoIcon = false;
    platform::Handle<platform::GameObject> m_OpenForPriceInfoIcon;
    bool m_HasProgressbar = false;
    platform::Handle<platform::RectTransform> m_ProgressbarPanel;
    platform::Handle<platform::RectTransform> m_ProgressbarFiller;
    platform::Handle<UIText> m_ProgressbarText;
    platform::Handle<UIButton> m_InfoButton;
    platform::Handle<HintTrigger> m_HintTrigger;
    platform::Handle<AlertSignIcon> m_AdsReadyIcon;
    // Empty in a new card. Check it before use, because dereferencing an empty optional is
    // undefined behaviour.
    std::optional<LootBoxData> Data;

    // Hands out the card's own event by reference, so the reference must not be kept longer than
    // the card.
    platform::Event<LootBox&>& LootBoxOpenForAdsClicked() { return _openForAdsClicked; }
    platform::Event<LootBox&>& LootBoxOpenForPriceClicked() { return _openForPriceClicked; }
    platform::Event<LootBox&>& LootBoxAdsTimeoutFinished() { return _adsTimeoutFinished; }

    // A card for the box of that kind, laid out for its type.
    static LootBox& Build(const std::string& name, platform::GameObject& parent, const VOShopLootBox& conf);

    void Assign(const LootBoxData& data, bool ignoreKindDiff = false);
    void AssignPriceButton();
    // The result has the type of PossibleDropDialogData::ProbabilitiesInfo and can be moved there
    // unchanged; as a vector it keeps the order of its entries.
    std::vector<std::pair<TRarity, std::string>> GetProbabilitiesInfo() const;
    void OnInfoButtonClicked();

    static TRarity GetItemRarity(const std::string& kind);
    static std::string GetItemStr(const std::string& kind, bool isShort);
    static void RefreshRewardLabel(UIText& label, VOShopLootBoxType type, const VOCost& reward,
                                   const std::string& openText, bool isCool);
    static std::string GetRarityStrFromCardRandom(const std::string& kind);
    // The inline picture a reward text shows in place of a picture's path: the text icon of its last part.
    static std::string PictureTag(const std::string& picturePath);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSecondPassed();

    platform::Event<LootBox&> _openForAdsClicked;
    platform::Event<LootBox&> _openForPriceClicked;
    platform::Event<LootBox&> _adsTimeoutFinished;
    std::vector<std::pair<platform::Handle<UIButton>, std::uint64_t>> _listeners;
    platform::Subscription _ticker;
    platform::Subscription _resources;
};

struct PossibleDropDialogData {
    std::string Kind;
    TRarity Rarity = TRarity::Common;
    CostList Items;
    // Independent of Items: the grid is sized by Items.size(), so changing this number adds or
    // removes no cells.
    std::int32_t ContainsItems = 0;
    std::vector<std::pair<TRarity, std::string>> ProbabilitiesInfo;
    LootBoxData LootBoxData;
};

struct ShopInfoChestRaritySlot {
    // The entry carries its own rarity, while the two handles beside it say Common whatever value
    // this holds.
    TRarity rarity = TRarity::Common;
    platform::Handle<platform::GameObject> rarityCommonSlot;
    platform::Handle<UIText> rarityCommonLabel;
};

class ShopInfoChestDialog : public GridBaseDialog<ItemSlotGridCell> {
public:
    platform::Handle<AddressableImage> chestIcon;
    platform::Handle<UIText> m_TitleText;
    platform::Handle<UIText> m_ContainsText;
    platform::Handle<UIGrid> m_Grid;
    std::vector<ShopInfoChestRaritySlot> raritySlots;
    // Qualified with Game:: because the LootBox() accessor below uses the same name inside this
    // class.
    platform::Handle<Game::LootBox> lootBox;
    platform::Handle<platform::GameObject> m_TitleCommonBg;
    platform::Handle<platform::GameObject> m_TitleRareBg;
    platform::Handle<platform::GameObject> m_TitleEpicBg;
    platform::Handle<platform::GameObject> m_TitleLegendBg;

    Game::LootBox* LootBox() const { return lootBox.TryGet(); }
    const PossibleDropDialogData& Data() const { return _data; }

    static ShopInfoChestDialog& Build(platform::GameObject& parent, const VOShopLootBox& conf);
    void Assign(const PossibleDropDialogData& data);

    // Read from _data at the time of the call, so _data has to be replaced before the grid is
    // synced. With 12 items it answers 12, with none 0.
    int GetItemCount() override { return static_cast<int>(_data.Items.size()); }
    void OnCreateCellT(ItemSlotGridCell*) override {}
    void OnDestroyCellT(ItemSlotGridCell*) override {}
    void SetCellT(ItemSlotGridCell* cell, int index) override;

protected:
    void Awake() override;

private:
    // Held by value, so the item list stays available to the grid after the caller's data is gone.
    PossibleDropDialogData _data;
};

class ShopInfoPileDialog : public BaseDialog {
public:
    platform::Handle<UIText> descLabel;

    UIText* DescLabel() const { return descLabel.TryGet(); }
    static ShopInfoPileDialog& Build(platform::GameObject& parent);
};

}  // namespace Game
