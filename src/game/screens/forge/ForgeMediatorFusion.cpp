// The forge's fusion: the item list, picking, the warning about heroes who lose an item, fusing one set
// and fusing every set at once.

#include "game/config/QuestRecords.h"
#include "game/config/References.h"
#include "game/config/VOCost.h"
#include "game/screens/forge/ForgeDialog.h"
#include "game/screens/forge/FusionPanel.h"
#include "game/state/BarracksEnv.h"
#include "game/state/DailyQuestsEnv.h"
#include "game/state/Equipment.h"
#include "game/state/Hero.h"
#include "game/state/UserEnv.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/LangHelper.h"
#include "game/ui/UIHelper.h"
#include "hollowgate/lang/Lang.h"
#include "platform/core/OrderedMap.h"

#include <algorithm>

namespace Game {

namespace {

// Looks through every hero until one wears the item, so building a list costs up to items times
// heroes.
bool WornByAnyHero(const BarracksEnv& barracks, std::int32_t itemIndex) {
    return std::any_of(barracks.Heroes.begin(), barracks.Heroes.end(),
                       [itemIndex](const auto& entry) { return entry.second->HaveEquipmentWithIndex(itemIndex); });
}

// A batch is reported as one step of its full count. Nothing is sent for an empty batch or while
// the daily quests have no instance.
void ReportFusions(int count) {
    if (count > 0 && DailyQuestsEnv::HasInstance())
        DailyQuestsEnv::Instance().TryProgressTask(DailyQuestTask::ForgeMergeEquipment, count, std::nullopt);
}

}  // namespace

// Unlike the dismantling list, this one keeps worn and Ancient items and stays in the order of
// EquipmentsByIndex. Padding only fills the visible cells, so a list of that length or longer gets
// none.
std::vector<EquipmentSlotDataPtr> ForgeMediator::CreateDp() const {
    std::vector<EquipmentSlotDataPtr> list;
    const auto& barracks = *BarracksEnv;
    for (const auto& [index, item] : barracks.EquipmentsByIndex) {
        auto data = std::make_shared<EquipmentSlotData>();
        data->Equipment = item;
        const bool worn = WornByAnyHero(barracks, index);
        data->ItemSlot = ItemSlot::CreateDataOrEmpty(item, true, worn);
        std::optional<std::string> wearer;
        // The wearer is filled in by the call and may still be empty afterwards, so it is tested
        // last, just before it is dereferenced.
        if (worn && barracks.IsEquippedItem(item, wearer) && wearer)
            data->AvatarPath = UIHelper::GetUnitAvatarIconPath(*wearer);
        data->IsNew =
            std::find(barracks.NewIndexList.begin(), barracks.NewIndexList.end(), index) != barracks.NewIndexList.end();
        list.push_back(std::move(data));
    }
    auto* panel = Dialog ? Dialog->FusePanel.TryGet() : nullptr;
    if (panel != nullptr && panel->FuseGrid) {
        const int cells = VisibleCellCount(*panel->FuseGrid);
        while (static_cast<int>(list.size()) < cells) list.push_back(panel->Empty());
    }
    return list;
}

// Builds the full plan and discards it, so the answer agrees with what FuseAll would do on the
// same items.
bool ForgeMediator::CanFuseAll() const { return !CreateFuseAllSets().empty(); }

void ForgeMediator::SelectFuseSlot(EquipmentSlot& slot) {
    if (!slot.Data || !slot.Data->Equipment) return;
    const std::int32_t index = slot.Data->Equipment->ItemIndex();
    // A reference, so the shared selection itself is edited. Picking an item again removes it;
    // otherwise it goes to the end, which keeps the order of picking for the fusion call.
    auto& selected = *selectedFuseSlots;
    if (auto it = std::find(selected.begin(), selected.end(), index); it != selected.end()) selected.erase(it);
    else
        selected.push_back(index);
    if (auto* panel = Dialog->FusePanel.TryGet()) panel->SetSelectedItems(selectedFuseSlots);
}

void ForgeMediator::TryFuse() {
    const auto heroes = UserEnv->GetFuseHeroAlert(*selectedFuseSlots);
    // With no hero to warn about, the fusion runs at once; otherwise it waits for the player's
    // answer.
    if (heroes.empty()) {
        ApplyFuse();
        return;
    }
    auto& lang = Hollowgate::Lang::Instance();
    auto& canvas = CanvasManager::Instance();
    std::string names;
    for (const auto& kind : heroes) {
        // The separator goes in only from the second name on, so two heroes read as "A, B" with no
        // comma at either end.
        if (!names.empty()) names += ", ";
        names += lang.GetString(kind);
    }
    const std::string body = lang.getReplaceString(
        "lb_fuse_hero_kinds", "__VALUE__", LangHelper::GetValueString(names, CanvasManager::SkillDescValueColor()));
    // The callback holds a plain pointer to this mediator, which must still exist when the player
    // answers. ApplyFuse reads the selection at that time, not the one the warning was built from.
    canvas.ShowYesNoAlert(lang.GetString("lb_alert"), body, [this] { ApplyFuse(); }, {}, false);
}

void ForgeMediator::ApplyFuse() {
    auto [item, refunds] = UserEnv->FuseEquipment(*selectedFuseSlots);
    // One call fuses one set, however many items it used, so the quest moves by 1.
    ReportFusions(1);
    ChangeFusionVisible(true);
    ShowResultDetailed(refunds, std::vector<std::shared_ptr<Equipment>>{item});
}

void ForgeMediator::FuseAll() {
    // The whole plan is made before the first fusion, since fusing changes the items it is drawn
    // from. An item made here is not fused again in the same run: nine equal unworn items give
    // three results, which need another press to become one.
    const auto sets = CreateFuseAllSets();
    std::vector<std::shared_ptr<Equipment>> results;
    CostList refunds;
    for (const auto& set : sets) {
        auto [item, refund] = UserEnv->FuseEquipment(set);
        results.push_back(item);
        // The refunds of all sets are gathered so that one result view can show them together.
        VOCost::AddCostToList(refunds, refund);
    }
    ReportFusions(static_cast<int>(results.size()));
    ChangeFusionVisible(true);
    ShowResultDetailed(refunds, results);
}

// Plans sets of three items that share kind and fusion level, and changes nothing itself. An index
// appears in at most one set, so fusing one set doesn't use up the items of another.
std::vector<std::vector<std::int32_t>> ForgeMediator::CreateFuseAllSets() const {
    const auto& barracks = *BarracksEnv;
    // Kind, then fusion level, each in the order its first item was met.
    platform::OrderedMap<std::string, platform::OrderedMap<std::int32_t, std::vector<std::int32_t>>> groups;
    for (const auto& [index, item] : barracks.EquipmentsByIndex) {
        // Items at the highest fusion level can go no further and must not enter a set.
        if (item->Fusion >= References::FUSION_MAX) continue;
        groups[item->Kind][item->Fusion].push_back(index);
    }
    std::vector<std::vector<std::int32_t>> wornSets;
    std::vector<std::vector<std::int32_t>> freeSets;
    for (const auto& [kind, levels] : groups)
        for (const auto& [fusion, indexes] : levels) {
            std::vector<std::int32_t> worn;
            std::vector<std::int32_t> free;
            for (std::int32_t index : indexes) {
                std::optional<std::string> wearer;
                (barracks.IsEquippedItem(barracks.GetEquipment(index), wearer) ? worn : free).push_back(index);
            }
            // Counts the unworn items already used, and both loops below share it. With 2 worn and
            // 3 unworn, the first worn item takes two, the second finds one left and stops, and
            // that last one stays unused.
            std::size_t next = 0;
            // A worn item leads its set, so that its wearer receives the result; never two worn in one.
            for (std::int32_t index : worn) {
                // The subtraction is unsigned but can't wrap, because next moves on only after
                // enough items were found to remain.
                if (free.size() - next < 2) break;
                wornSets.push_back({index, free[next], free[next + 1]});
                next += 2;
            }
            // What the worn items left is cut into threes: 7 unworn items with none worn give two
            // sets and leave one over.
            for (; free.size() - next >= 3; next += 3) freeSets.push_back({free[next], free[next + 1], free[next + 2]});
        }
    // Sets led by a worn item come first across all kinds and levels, so FuseAll handles them and
    // lists their results first.
    wornSets.insert(wornSets.end(), freeSets.begin(), freeSets.end());
    return wornSets;
}

}  // namespace Game
