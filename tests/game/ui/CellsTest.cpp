/*
 * Builds the game's small interface cells on a test canvas, gives them data records and checks the
 * texts, pictures and visible parts that result. Cells are reused across several Assign calls
 * within a test, so what an earlier record switched on must be switched off by the next. The
 * helpers at the top make equipment records and read back picture keys, and the last test also
 * presses a cell through the input system to see which hint opens.
 */
#include "UiFixture.h"

#include "game/combat/effects/EffectDesc.h"
#include "game/config/EquipmentRecords.h"
#include "game/config/VOCost.h"
#include "game/config/VORequirement.h"
#include "game/state/Equipment.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/EquipmentSlot.h"
#include "game/ui/Hints.h"
#include "game/ui/InfoPanels.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/LangHelper.h"
#include "game/ui/StatBlock.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/lang/Lang.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Game;
using Hollowgate::Lang;

namespace {

// Only a marker colour for the text tests; expected strings are built from the same value, so its
// exact shade does not matter.
const glm::vec4 Gold{1.0f, 0.788f, 0.302f, 1.0f};

// Gives an empty string for a missing image as well as for one with no picture assigned, so a
// failed check prints a readable key and does not crash.
std::string Key(const AddressableImage* image) { return image && image->Item ? image->Item->Id : std::string(); }

// Makes an item with its own config row. The level is written to both, and the type is derived
// from the kind's name, so the kind must be one GetType can place. A stat left at 0 counts as one
// the item does not have.
std::shared_ptr<Equipment> Item(const std::string& kind, TRarity rarity, int level, int fusion, int damage,
                                float critChance, int speed) {
    auto row = std::make_shared<VOEquipment>();
    row->Kind = kind;
    row->Level = level;
    row->Rarity = rarity;
    row->DamagePhysical = damage;
    row->CriticalChance = critChance;
    row->ActionSpeed = speed;
    auto item = std::make_shared<Equipment>();
    item->Kind = kind;
    item->Level = level;
    item->Fusion = fusion;
    item->Type = Equipment::GetType(kind);
    item->EquipmentData = row;
    return item;
}

EquipmentSlotData SlotData(std::shared_ptr<Equipment> item, bool canUse) {
    EquipmentSlotData data;
    data.Equipment = std::move(item);
    data.CanUse = canUse;
    return data;
}

}  // namespace

namespace ui_game_test {

class CellsTest : public DialogTest {
protected:
    // The language state is cleared before the base set-up and the locale chosen after it, because
    // the expected texts in these tests are English.
    void SetUp() override {
        Lang::ResetForTests();
        DialogTest::SetUp();
        Lang::SetLocale(Lang::Locale::EN);
    }
};

TEST_F(CellsTest, ComposedTextsJoinRequirementsColourValuesAndExpandIcons) {
    const auto level = VORequirement::CreateLevelRequirement(3, CombatDifficulty::Normal);
    auto anyHero = std::make_shared<VORequirement>();
    anyHero->Variance = VORequirement::ANY_HERO_LEVEL;
    anyHero->IntValue = 5;
    EXPECT_EQ(LangHelper::GetRequirementAny({level}), "Complete map 3");
    // One requirement stands as plain text. From two on, each gets a dash and they are joined by
    // "or" between blank lines; an empty list gives an empty text.
    EXPECT_EQ(LangHelper::GetRequirementAny({level, anyHero}), "-Complete map 3\n\nor\n\n-Any hero at level 5");
    EXPECT_EQ(LangHelper::GetRequirementAny({}), "");

    // A coloured value that ends in a percent sign, before the text's own percent sign.
    const EffectDesc percent("inc_phys_damage", std::vector<std::string>{"25%"});
    EXPECT_EQ(LangHelper::GetEffectDesc(percent, Gold),
              "+" + UIHelper::GetColoredString("25", Gold) + "% physical damage");
    // The replacement kind names the key of a plain description but never that of an on-hit one.
    EXPECT_EQ(LangHelper::GetEffectDesc(percent, std::nullopt, "inc_magic_damage"), "+25% magic damage");
    // The second parameter is itself an effect: "stun 2" is described in turn and set into the
    // on-hit sentence after the 10% chance.
    const EffectDesc onHit("on_hit_apply_effect", std::vector<std::string>{"10", "stun 2"});
    EXPECT_EQ(LangHelper::GetEffectDesc(onHit, std::nullopt, "inc_magic_damage"), "10% chance on hit to stun for 2 s");

    std::vector<std::string> names;
    // Only upper-case names are taken as icons, and they become lower-case sprite names. icon_time
    // gets a colour from the callback, so its sprite is marked for tinting and wrapped in that
    // colour; icon_gold_coin gets none and stays plain. The last token is in lower case, so it is
    // left as text and is not listed in names.
    const std::string icons = LangIconFormatter::FormatIcons(
        "__ICON_TIME__ __ICON_GOLD_COIN__ __ICON_gold__", names,
        [](const std::string& name) { return name == "icon_time" ? std::optional<glm::vec4>(Gold) : std::nullopt; });
    EXPECT_EQ(icons, UIHelper::GetColoredString("<sprite name=\"icon_time\" tint=1>", Gold) +
                         " <sprite name=\"icon_gold_coin\"> __ICON_gold__");
    EXPECT_EQ(names, (std::vector<std::string>{"icon_time", "icon_gold_coin"}));
    // The list is emptied at the start of a call and not appended to, so names from the previous
    // text do not remain.
    LangIconFormatter::FormatIcons("", names);
    EXPECT_TRUE(names.empty());
}

TEST_F(CellsTest, AnItemCellShowsTheRecordsPicturesAndCount) {
    auto& slot = ItemSlot::Build(manager->canvas->GetGameObject());
    // An empty icon or count in the expectation means that the part must be hidden, not that it
    // shows an empty value. The same slot is used throughout, which also tests that old parts are
    // cleared.
    const auto check = [&](const ItemSlotDataPtr& data, const std::string& bg, const std::string& icon,
                           const std::string& count) {
        slot.Assign(data);
        EXPECT_EQ(Key(slot.m_Bg.TryGet()), std::string("Assets/2D/") + bg) << data->Kind;
        EXPECT_EQ(slot.m_Icon->GetGameObject().ActiveSelf(), !icon.empty()) << data->Kind;
        if (!icon.empty()) EXPECT_EQ(Key(slot.m_Icon.TryGet()), "Assets/2D/" + icon) << data->Kind;
        EXPECT_EQ(slot.m_CountPanel->ActiveSelf(), !count.empty()) << data->Kind;
        if (!count.empty()) EXPECT_EQ(slot.m_CountLabel->GetText(), count) << data->Kind;
    };
    // A record without a kind shows the common background only; its count of 5 stays hidden.
    auto empty = std::make_shared<ItemSlotData>();
    empty->Count = 5;
    check(empty, "EquipmentSlot/EquipmentSlot.spriteatlasv2[slot_common]", "", "");
    auto sword = std::make_shared<ItemSlotData>();
    sword->Kind = "sword_rare";
    sword->Type = BuffType::Sword;
    sword->Rarity = BuffRarity::Rare;
    // A single item shows no number. The count appears from 2 on, with the pictures unchanged.
    sword->Count = 1;
    check(sword, "EquipmentSlot/EquipmentSlot.spriteatlasv2[slot_rare]",
          "Icons/EquipmentsCombat/EquipmentsCombat.spriteatlasv2[sword_rare]", "");
    sword->Count = 2;
    check(sword, "EquipmentSlot/EquipmentSlot.spriteatlasv2[slot_rare]",
          "Icons/EquipmentsCombat/EquipmentsCombat.spriteatlasv2[sword_rare]", "2");
    // A currency's picture is not named after its kind: gold_coin is drawn with coin_castle from
    // another atlas.
    check(ItemSlot::CreateDataCost(VOCost("gold_coin", 500)), "EquipmentSlot/EquipmentSlot.spriteatlasv2[slot_common]",
          "Rares/Rares.spriteatlasv2[coin_castle]", "500");

    // Absent records are reported and change nothing.
    testing_support::ExpectLoggedError("Assign: null data arg");
    slot.Assign(nullptr);
    // The label still reads 500 from the record before, so the null was turned away before
    // anything was redrawn.
    EXPECT_EQ(slot.m_CountLabel->GetText(), "500");
}

TEST_F(CellsTest, AShortPriceShowsInTheNotEnoughColourAndOnlyGoldOffersTheShop) {
    auto& slot = ItemSlot::Build(manager->canvas->GetGameObject());
    auto& shop = Theme::Button("Shop", slot.GetGameObject(), ButtonKind::Advert, "");
    // The colour and the shop button are options of the slot, so the test switches both on and
    // supplies the button itself.
    slot.m_HasNotEnoughTextColor = true;
    slot.m_HasNotEnoughShopButton = true;
    slot.m_NotEnoughShopButton = platform::Handle<UIButton>(&shop);

    // The second number is the price and the third what the player owns: 40 out of 100 is short.
    // Steel with the same shortage hides the button again, and 400 gold covers the price, so the
    // label returns to white.
    slot.Assign(ItemSlot::CreateDataCost(VOHaveCost("gold_coin", 100, 40)));
    EXPECT_EQ(slot.m_CountLabel->Color(), slot.m_NotEnoughTextColor);
    EXPECT_TRUE(shop.GetGameObject().ActiveSelf());
    slot.Assign(ItemSlot::CreateDataCost(VOHaveCost("steel", 100, 40)));
    EXPECT_FALSE(shop.GetGameObject().ActiveSelf());
    slot.Assign(ItemSlot::CreateDataCost(VOHaveCost("gold_coin", 100, 400)));
    EXPECT_EQ(slot.m_CountLabel->Color(), glm::vec4(1.0f));
    EXPECT_FALSE(shop.GetGameObject().ActiveSelf());
}

TEST_F(CellsTest, DetailedHintsAndRewardCellsPickByKind) {
    EXPECT_FALSE(ItemSlot::TryGetDetailedHint(nullptr));
    // A range from 3 to 3 is a fixed amount and has nothing to explain, so it gets no hint; 3 to 5
    // does.
    EXPECT_FALSE(ItemSlot::TryGetDetailedHint(std::make_shared<VORangeCost>("gold_coin", 3, 3).get()));
    // The record lives only until the end of this statement, so the returned text cannot depend on
    // it.
    const auto range = ItemSlot::TryGetDetailedHint(std::make_shared<VORangeCost>("gold_coin", 3, 5).get());
    ASSERT_TRUE(range);
    EXPECT_EQ(range->first, "Gold: 3 to 5");
    EXPECT_EQ(range->second, HintTextType::Raw);

    // The cell holds a hero card slot and an item slot and shows one of them according to the
    // kind. Assigning gold to the same cell must hide the card again.
    auto& cell = ItemSlotGridCell::Build(manager->canvas->GetGameObject());
    cell.Assign(ItemSlot::CreateDataCost("hero_card_random", 3));
    EXPECT_TRUE(cell.m_HeroCardSlot->GetGameObject().ActiveSelf());
    EXPECT_FALSE(cell.m_ItemSlot->GetGameObject().ActiveSelf());
    EXPECT_EQ(cell.m_HeroCardSlot->countLabel->GetText(), "3");
    cell.Assign(ItemSlot::CreateDataCost("gold_coin", 10));
    EXPECT_FALSE(cell.m_HeroCardSlot->GetGameObject().ActiveSelf());
    EXPECT_TRUE(cell.m_ItemSlot->GetGameObject().ActiveSelf());
}

TEST_F(CellsTest, AnEquipmentCellShowsItsShownItemsLevelStatsAndPips) {
    auto& cell = EquipmentSlot::Build(manager->canvas->GetGameObject());
    auto data = std::make_shared<EquipmentSlotData>();
    // A record without equipment is valid and gives an empty cell, unlike a null record, which is
    // refused further down.
    cell.Assign(data);
    EXPECT_FALSE(cell.m_Content->ActiveSelf());
    EXPECT_FALSE(cell.m_AvatarPanel->ActiveSelf());
    EXPECT_EQ(cell.m_FusionIcon1->Item, nullptr);

    auto real = Item("wp_iron_sword", TRarity::Rare, 3, 0, 10, 0, 0);
    // When a fake source is present, the cell shows it and not the real item. The two differ in
    // level, fusion and stats so that a mix-up would be seen: level 7 must appear, not 3.
    auto fake = Item("wp_iron_sword", TRarity::Rare, 7, 4, 0, 5.5f, 120);
    data->Equipment = real;
    data->FakeSource = fake;
    data->ItemSlot = std::make_shared<ItemSlotData>();
    data->AvatarPath = "Avatars/Heroes/Heroes.spriteatlasv2[hr_knight]";
    cell.Assign(data);
    EXPECT_TRUE(cell.m_Content->ActiveSelf());
    EXPECT_EQ(cell.m_LevelLabel->GetText(), "7");
    // The fake has no damage, so critical chance moves up to the first row and speed to the
    // second. Stats fill the rows without gaps, and the unused third row is hidden.
    EXPECT_EQ(Key(cell.m_Stat1->m_Icon.TryGet()), "Assets/2D/Combat/StatIcons/StatIcons.spriteatlasv2[crit_rate]");
    EXPECT_EQ(Key(cell.m_Stat2->m_Icon.TryGet()), "Assets/2D/Combat/StatIcons/StatIcons.spriteatlasv2[speed_attack]");
    EXPECT_FALSE(cell.m_Stat3->GetGameObject().ActiveSelf());
    // Fusion 4 is one pip of the second kind, so the second icon has no picture.
    EXPECT_EQ(Key(cell.m_FusionIcon1.TryGet()), "Assets/2D/EquipmentSlot/EquipmentSlot.spriteatlasv2[merge_item_2]");
    EXPECT_EQ(cell.m_FusionIcon2->Item, nullptr);
    EXPECT_TRUE(cell.m_AvatarPanel->ActiveSelf());
    EXPECT_FALSE(cell.m_Lock->ActiveSelf());
    // An absent record is reported under the cell's name and changes nothing.
    testing_support::ExpectLoggedError("[EquipmentSlot] Assign: null data arg");
    cell.Assign(nullptr);
    // The cell keeps the same record object, not just the same look.
    EXPECT_EQ(cell.Data, data);
    EXPECT_EQ(cell.m_LevelLabel->GetText(), "7");

    // Pips fill three places and then start again with the next kind: 2 is two of the first kind,
    // 4 is one of the second, 6 is three of it and 8 is two of the third. 12 is past the last full
    // row and still shows three of the third kind.
    const std::vector<std::tuple<int, std::vector<std::optional<std::string>>>> pips = {
        {0, {std::nullopt, std::nullopt, std::nullopt}},
        {2, {"1", "1", std::nullopt}},
        {4, {"2", std::nullopt, std::nullopt}},
        {6, {"2", "2", "2"}},
        {8, {"3", "3", std::nullopt}},
        {12, {"3", "3", "3"}}};
    for (const auto& [fusion, kinds] : pips)
        for (int i = 0; i < 3; ++i) EXPECT_EQ(EquipmentSlot::GetFusionType(fusion, i), kinds[i]) << fusion << " " << i;
}

TEST_F(CellsTest, EquipmentSortsUsableFirstThenByTheChosenOrder) {
    // The three items are chosen so that usability, rarity and level pull against each other. A
    // result of -1 puts the left item first.
    const auto commonHigh = SlotData(Item("wp_a", TRarity::Common, 9, 0, 1, 0, 0), true);
    const auto legendLow = SlotData(Item("wp_b", TRarity::Legend, 2, 0, 1, 0, 0), true);
    const auto legendLocked = SlotData(Item("wp_c", TRarity::Legend, 9, 0, 1, 0, 0), false);
    const auto& best = BarracksEquipSortingTypes::GetComparer(BarracksEquipSortingTypes::Best);
    const auto& level = BarracksEquipSortingTypes::GetComparer(BarracksEquipSortingTypes::Level);
    // A locked item comes after a usable one even though its rarity is higher and its level the
    // same.
    EXPECT_EQ(best.Compare(legendLocked, commonHigh), 1);
    // The best order looks at rarity before level, so legend at level 2 beats common at level 9.
    // The level order turns that pair round.
    EXPECT_EQ(best.Compare(legendLow, commonHigh), -1);
    EXPECT_EQ(level.Compare(legendLow, commonHigh), 1);
    // Two separate but equal items compare as 0. When only the kind differs, it breaks the tie in
    // descending order, so wp_z comes before wp_a.
    EXPECT_EQ(best.Compare(commonHigh, SlotData(Item("wp_a", TRarity::Common, 9, 0, 1, 0, 0), true)), 0);
    EXPECT_EQ(best.Compare(SlotData(Item("wp_z", TRarity::Common, 9, 0, 1, 0, 0), true), commonHigh), -1);
    // An unknown order name throws here, while GetNextComparer takes the same name and falls back
    // to the best order.
    EXPECT_THROW(BarracksEquipSortingTypes::GetComparer("other"), std::out_of_range);
    EXPECT_EQ(BarracksEquipSortingTypes::GetNextComparer("equip_sort_best"), "equip_sort_level");
    EXPECT_EQ(BarracksEquipSortingTypes::GetNextComparer("other"), "equip_sort_best");
}

TEST_F(CellsTest, StatRowsWriteValuesAndChanges) {
    // A float drops a decimal part of zero, an empty value gives an empty text, and a string is
    // not a stat value, so it is reported and shown as a question mark.
    EXPECT_EQ(StatBlock::GetValueStr("damage", StatValue(7)), "7");
    EXPECT_EQ(StatBlock::GetValueStr("crit", StatValue(12.0f)), "12");
    EXPECT_EQ(StatBlock::GetValueStr("crit", StatValue(0.5f)), "0.5");
    EXPECT_EQ(StatBlock::GetValueStr("crit", StatValue()), "");
    testing_support::ExpectLoggedError("unexpected value type");
    EXPECT_EQ(StatBlock::GetValueStr("crit", StatValue(std::string("x"))), "?");

    auto& grade = GradeStatBlock::Build(manager->canvas->GetGameObject());
    auto& dec = *grade.m_StatItem->DecValueLabel();
    auto& inc = *grade.m_StatItem->IncValueLabel();
    // The styles are copied before the first Assign, because Assign may change the style of the
    // decrease label.
    const auto decStyle = dec.uiStyle;
    const auto incStyle = inc.uiStyle;
    // The values are the current one, the downgrade and the upgrade: from 10, 7 is a fall of 3 and
    // 12 a rise of 2. The arrow gives the direction, so the number carries no sign.
    grade.Assign("damage", 10, 7, 12, true);
    EXPECT_EQ(dec.GetText(), "▼3");
    EXPECT_EQ(dec.uiStyle, decStyle);
    EXPECT_EQ(inc.GetText(), "▲2");
    EXPECT_EQ(inc.uiStyle, incStyle);
    // The downgrade value is now the higher one, and the upgrade equals the current value, so its
    // side is hidden.
    grade.Assign("damage", 10, 12, 10, true);
    EXPECT_EQ(dec.GetText(), "▲2");  // a rise on the decrease label takes the increase look
    EXPECT_EQ(dec.uiStyle, incStyle);
    EXPECT_FALSE(grade.m_StatBlockUpgradeContainer->ActiveSelf());
    // An empty current value is shown as no text but counts as 0 for the difference, hence a rise
    // of 5. An empty downgrade hides its side.
    grade.Assign("damage", StatValue(), StatValue(), 5, true);
    EXPECT_EQ(grade.m_StatBlock->m_Text->GetText(), "");
    EXPECT_EQ(inc.GetText(), "▲5");
    EXPECT_FALSE(grade.m_StatBlockDowngradeContainer->ActiveSelf());

    auto& item = StatItem::Build(manager->canvas->GetGameObject());
    // 1.25 lies exactly between 1.2 and 1.3, and the tie goes to the even digit.
    item.Assign(1.25, 0.04, false);  // ties to even, and a change that rounds to nothing still shows
    EXPECT_EQ(item.ValueLabel()->GetText(), "1.2");
    EXPECT_EQ(item.IncValueLabel()->GetText(), "▲0");
    // The last argument adds the percent sign to the value and the change. Here a negative change
    // keeps its minus next to the arrow, unlike in the grade block, which shows the bare
    // difference.
    item.Assign(30, -12, true);
    EXPECT_EQ(item.ValueLabel()->GetText(), "30%");
    EXPECT_EQ(item.DecValueLabel()->GetText(), "▼-12%");
    EXPECT_FALSE(item.IncValueLabel()->GetGameObject().ActiveSelf());
}

TEST_F(CellsTest, PanelsShowStarsBooksAndWeaknesses) {
    EXPECT_EQ(ResistanceWeaknessIcon::DamageChangePercent(true), 30);
    EXPECT_EQ(ResistanceWeaknessIcon::DamageChangePercent(false), 30);
    auto& weakness = ResistanceWeaknessIcon::Build(manager->canvas->GetGameObject());
    // The two flags are resistance and weakness, in that order: only the second is set, so the
    // hint speaks of weakness and the resistance decoration is hidden.
    weakness.Assign({VOSpellHitType::Fire, false, true});
    // The cast gives null if the trigger holds another kind of hint, so it is asserted before the
    // title is read.
    auto* hint = dynamic_cast<TextHintTriggerData*>(weakness.m_HintTrigger->OverrideData().get());
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->TitleText, "Weak to fire: 30% more damage");
    EXPECT_FALSE(weakness.resistanceDecor->ActiveSelf());

    auto& unit = UnitInfoPanel::Build(manager->canvas->GetGameObject());
    // Four stars use the second row alone, with its child at index 2 lit; at three stars that
    // child goes dark. Zero stars hide all the rows.
    unit.RefreshStars(4);
    for (std::size_t tier = 0; tier < unit.m_StarPanels.size(); ++tier)
        EXPECT_EQ(unit.m_StarPanels[tier]->ActiveSelf(), tier == 1) << tier;
    EXPECT_TRUE(unit.m_StarPanels[1]->Child(2).ActiveSelf());
    unit.RefreshStars(3);
    EXPECT_FALSE(unit.m_StarPanels[1]->Child(2).ActiveSelf());
    unit.RefreshStars(0);
    for (const auto& row : unit.m_StarPanels) EXPECT_FALSE(row->ActiveSelf());

    auto& item = ItemInfoPanel::Build(manager->canvas->GetGameObject());
    auto data = std::make_shared<ItemInfoPanelData>();
    data->ItemSlot = std::make_shared<ItemSlotData>();
    data->ItemSlot->Kind = "book_rare";
    data->ItemSlot->Type = BuffType::Book;
    data->ItemSlot->Rarity = BuffRarity::Rare;
    // The record carries a bonus effect from the start, to prove that a book ignores it and shows
    // its own sentence about stars.
    data->BonusEffects = std::make_shared<std::vector<std::shared_ptr<const EffectDesc>>>(
        std::vector<std::shared_ptr<const EffectDesc>>{EffectDesc::Parse("inc_phys_damage 5")});
    item.Assign(data);
    EXPECT_EQ(item.m_BonusEffectsText->GetText(), "Adds a star to a hero of up to 4 stars");
    EXPECT_FALSE(item.m_BaseEffectStatBlock->GetGameObject().ActiveSelf());
    EXPECT_FALSE(item.m_DeleteButton->GetGameObject().ActiveSelf());
    // Only the type changes while the kind still says book_rare, so it is the type that decides
    // which text is shown. The effect given earlier now appears, with its value in the colour from
    // the interface settings.
    data->ItemSlot->Type = BuffType::Sword;
    item.Assign(data);
    EXPECT_EQ(item.m_BonusEffectsText->GetText(),
              "+" + UIHelper::GetColoredString("5", manager->UISettings().SkillDescValueColor) + "% physical damage");
}

TEST_F(CellsTest, AnEquipmentPayloadShowsOnlyTheEquipmentHint) {
    auto& slot = ItemSlot::Build(manager->canvas->GetGameObject());
    slot.GetRectTransform().SetAnchoredPosition({0, 0});
    // The trigger gets a text hint of its own, which would open if the record's payload did not
    // take its place. Without it, the check that the text panel stays closed would prove little.
    slot.m_HintTrigger->m_TextHintTriggerData.TitleText = "lb_music";
    auto data = std::make_shared<ItemSlotData>();
    data->Kind = "sword_epic";
    data->HintTriggerData = ItemSlot::CreateHintData(Item("wp_iron_sword", TRarity::Epic, 4, 0, 30, 0, 0));
    slot.Assign(data);
    // One frame passes before the press and one after it, so that the cell is in place when it is
    // hit and the input has been handled when the panels are checked.
    RunFrames(1);
    Down(CentreOf(slot.GetRectTransform()));
    RunFrames(1);
    EXPECT_TRUE(manager->equipmentHintPanel->IsShowing());
    EXPECT_FALSE(manager->textHintPanel->IsShowing());
    EXPECT_EQ(manager->equipmentHintPanel->m_TitleLabel->GetText(), "Iron Sword");
    Up(CentreOf(slot.GetRectTransform()));
    // The panel is given 30 frames after the release, as it need not be gone at once.
    RunFrames(30);
    EXPECT_FALSE(manager->equipmentHintPanel->IsShowing());
}

}  // namespace ui_game_test
