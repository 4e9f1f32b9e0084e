/*
 * Builds the widgets of the daily quest board in code and repaints them from quest and chest data.
 * The panel's Build makes the progress bar, its three chests and a grid whose cells are quest
 * items, then gives the grid the panel as its data source. The panel's Assign stores the quests
 * and syncs the grid, which reads them back through GetItemCount and SetCell. Clicks travel the
 * other way: quest buttons raise events on the panel, chest buttons on the chest itself. Widgets
 * are held through handles, and TryGet is checked before use because an object may be gone.
 */
#include "game/screens/hub/DailyQuestsPanel.h"

#include "game/admin/DebugElement.h"
#include "game/config/References.h"
#include "game/config/VOCost.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/LangHelper.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game {

using platform::GameObject;
using platform::Handle;
using platform::Picture;

namespace {

constexpr const char* MarkersAtlas = "UI/Markers/Markers";
constexpr const char* ChestAtlas = "Shop/ShopItemChest/ShopItemChest";
constexpr float BarLength = 720;
constexpr float ChestSize = 132;

const Hollowgate::Lang& L() { return Hollowgate::Lang::Instance(); }

// A total of zero or less gives 0, which avoids dividing by zero when there are no quests. Three
// of five gives 0.6. The result is not capped here, so a count above the total gives more than 1.
float Fraction(int count, int total) {
    return total <= 0 ? 0.0f : static_cast<float>(count) / static_cast<float>(total);
}

Picture& Plain(const std::string& name, GameObject& parent, glm::vec4 color, float inset = 0) {
    auto& rect = Theme::Fill(name, parent, inset);
    auto& picture = rect.GetGameObject().AddComponent<Picture>();
    picture.SetColor(color);
    picture.SetRaycastTarget(false);
    return picture;
}

GameObject& Dot(GameObject& parent) {
    auto& dot = Theme::Badge("Notification", parent, "!", Theme::DangerColor);
    auto& rect = dot.GetRectTransform();
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetSizeDelta({48, 48});
    rect.SetAnchoredPosition({-4, -4});
    dot.SetRaycastTarget(false);
    // Ignoring layout keeps a layout group on the parent from placing the badge in its row, which
    // would undo the corner anchors. An element the badge already has is reused rather than adding
    // a second.
    if (auto* element = dot.GetGameObject().GetComponent<platform::LayoutElement>()) element->SetIgnoreLayout(true);
    else
        dot.GetGameObject().AddComponent<platform::LayoutElement>().SetIgnoreLayout(true);
    return dot.GetGameObject();
}

// The chests grow rarer along the bar.
const char* ChestSprite(int index) {
    switch (index) {
        case 0: return "chest_rare";
        case 1: return "chest_epic";
        default: return "chest_legend";
    }
}

}  // namespace

// --- DailyQuestsItem -----------------------------------------------------------------------------

DailyQuestsItem& DailyQuestsItem::Build(GameObject& parent) {
    auto& root = Theme::Rect("DailyQuestsItem", parent);
    root.SetSizeDelta({Width, Height});
    auto& item = root.GetGameObject().AddComponent<DailyQuestsItem>();
    auto& base = Theme::Panel("BgBase", root.GetGameObject(), PanelKind::Raised);
    base.GetRectTransform().Stretch();
    // Pulling the top edge down by Step leaves an empty strip inside the cell. Both backgrounds,
    // the content line and the veil use the same offset, so they stay aligned. The strip is the
    // gap between quests, as the grid's own spacing is 0.
    base.GetRectTransform().SetOffsetMax({0, -Theme::Step});
    base.SetRaycastTarget(false);
    item.m_BgBase = Handle<GameObject>(&base.GetGameObject());
    auto& active = Theme::Cell("BgActive", root.GetGameObject(), Hex(0x3E7A45));
    active.GetRectTransform().Stretch();
    active.GetRectTransform().SetOffsetMax({0, -Theme::Step});
    active.SetRaycastTarget(false);
    item.m_BgActive = Handle<GameObject>(&active.GetGameObject());

    auto& line = Theme::Fill("Line", root.GetGameObject());
    line.SetOffsetMax({0, -Theme::Step});
    Theme::Row(line.GetGameObject(), Theme::Gap, {Theme::Step, Theme::Gap, Theme::Step, Theme::Step});
    auto& reward = ItemSlot::Build(line.GetGameObject(), 124, "Reward");
    Theme::Size(reward.GetGameObject(), 124, 124);
    item.m_Reward = Handle<ItemSlot>(&reward);

    auto& words = Theme::Rect("Words", line.GetGameObject());
    // It has no width of its own but a flexible share, so the text and bar take what the reward
    // and action columns leave.
    Theme::Size(words.GetGameObject(), 0, 132).SetFlexibleWidth(1);
    Theme::Column(words.GetGameObject(), 4);
    auto& label =
        Theme::Label("QuestLabel", words.GetGameObject(), "", TextRole::Body, platform::Alignment::MiddleLeft);
    label.SetAutoSize(true, 24, Theme::SmallSize);
    Theme::Size(label.GetGameObject(), 0, 80);
    item.m_QuestLabel = Handle<UIText>(&label);
    auto& bar = Theme::Panel("Progress", words.GetGameObject(), PanelKind::Well);
    Theme::Size(bar.GetGameObject(), 0, 44);
    bar.SetRaycastTarget(false);
    // Both fills span the mask, and progress is shown by changing the mask rather than by resizing
    // a fill. The inset of 4 leaves the well's rim visible.
    auto& maskRect = Theme::Fill("Mask", bar.GetGameObject(), 4);
    auto& mask = maskRect.GetGameObject().AddComponent<platform::RectMask>();
    item.m_ProgressMask = Handle<platform::RectMask>(&mask);
    item.m_ProgressFill =
        Handle<GameObject>(&Plain("Fill", maskRect.GetGameObject(), Theme::AdvertColor).GetGameObject());
    item.m_ProgressCompleteFill =
        Handle<GameObject>(&Plain("CompleteFill", maskRect.GetGameObject(), Theme::ConfirmColor).GetGameObject());
    auto& count = Theme::Label("Count", bar.GetGameObject(), "", TextRole::Small);
    count.SetOutline(3, Theme::Outline);
    item.m_ProgressLabel = Handle<UIText>(&count);

    // One of three in the same place: go and do it, take the reward, or the mark that it is taken.
    auto& action = Theme::Rect("Action", line.GetGameObject());
    Theme::Size(action.GetGameObject(), 200, 120);
    auto& help = Theme::Button("HelpButton", action.GetGameObject(), ButtonKind::Main, "bt_quest_go", 200);
    help.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    help.GetRectTransform().SetSizeDelta({200, 112});
    item.m_HelpButton = Handle<UIButton>(&help);
    auto& take = Theme::Button("TakeButton", action.GetGameObject(), ButtonKind::Confirm, "bt_take_rewards", 200);
    take.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    take.GetRectTransform().SetSizeDelta({200, 112});
    item.m_TakeButton = Handle<UIButton>(&take);
    item.m_Notification = Handle<GameObject>(&Dot(take.GetGameObject()));
    // A taken quest fades back behind a veil; its mark stays bright above it.
    auto& veil = Plain("TakenFg", root.GetGameObject(), Hex(0x0E0B1C, 0.45f));
    veil.GetRectTransform().SetOffsetMax({0, -Theme::Step});
    item.m_TakenFg = Handle<GameObject>(&veil.GetGameObject());
    auto& taken = Theme::Icon("TakenIcon", root.GetGameObject(),
                              AddressableImage::GetAtlasedSpritePath(MarkersAtlas, "check"), 96);
    taken.GetRectTransform().SetAnchors({1, 0.5f}, {1, 0.5f});
    taken.GetRectTransform().SetAnchoredPosition({-(Theme::Step + 100), -Theme::Step / 2});
    item.m_TakenIcon = Handle<GameObject>(&taken.GetGameObject());
    return item;
}

std::string DailyQuestsItem::QuestText(DailyQuestTask task, const std::optional<std::string>& kind) {
    std::string text = L().GetString("Daily" + ToString(task));
    if (kind) {
        const std::string name = L().GetString(*kind);
        // The 9 passed to replace is the length of __VALUE__. Each search resumes past the name
        // just inserted: with a five-letter name put in at position 4, it goes on from 9. A name
        // that itself held the placeholder is therefore not expanded again, which would loop
        // without end.
        for (auto at = text.find("__VALUE__"); at != std::string::npos; at = text.find("__VALUE__", at + name.size()))
            text.replace(at, 9, name);
    }
    return LangHelper::ApplyGlobalReplace(text, std::nullopt);
}

// Repaints the cell for one quest, setting the switched parts on or off explicitly because the
// cell may have shown another quest before. quest.QuestData must point to a row, as it is
// dereferenced at once.
void DailyQuestsItem::Assign(const DailyQuestData& quest) {
    const auto& row = *quest.QuestData;
    _task = row.Task;
    _taskKind = row.Kind;
    const bool complete = quest.IsTaskComplete();
    // An unfinished quest shows the help button, a finished one the take button, and a finished
    // one whose reward is taken shows the tick and veil instead. When a quest stands complete at
    // 5/5 with its reward untaken, claimable is true, and the active background, take button and
    // badge appear together.
    const bool claimable = complete && !quest.IsRewardTaken;
    if (auto* bg = m_BgActive.TryGet()) bg->SetActive(claimable);
    if (auto* bg = m_BgBase.TryGet()) bg->SetActive(!claimable);
    // Both buttons carry the task as data, but the panel's click listeners ask the item for Task()
    // and TaskKind() instead.
    for (const auto* button : {&m_HelpButton, &m_TakeButton})
        if (auto* live = button->TryGet()) live->Data = _task;
    if (auto* label = m_QuestLabel.TryGet()) label->SetText(QuestText(_task, _taskKind));
    if (auto* fill = m_ProgressFill.TryGet()) fill->SetActive(!complete);
    if (auto* fill = m_ProgressCompleteFill.TryGet()) fill->SetActive(complete);
    if (auto* mask = m_ProgressMask.TryGet())
        UIHelper::UpdateProgress(*mask, Fraction(quest.TaskCount, quest.TargetCount));
    if (auto* label = m_ProgressLabel.TryGet())
        label->SetText(fmt::format("{0}/{1}", quest.TaskCount, quest.TargetCount));
    if (auto* reward = m_Reward.TryGet(); reward != nullptr && quest.Reward())
        reward->Assign(ItemSlot::CreateDataCost(*quest.Reward()));
    if (auto* help = m_HelpButton.TryGet()) help->GetGameObject().SetActive(!complete);
    if (auto* take = m_TakeButton.TryGet()) take->GetGameObject().SetActive(claimable);
    if (auto* dot = m_Notification.TryGet()) dot->SetActive(claimable);
    if (auto* icon = m_TakenIcon.TryGet()) icon->SetActive(quest.IsRewardTaken);
    if (auto* veil = m_TakenFg.TryGet()) veil->SetActive(quest.IsRewardTaken);
}

// --- DailyQuestsChest ----------------------------------------------------------------------------

DailyQuestsChest& DailyQuestsChest::Build(const std::string& name, GameObject& parent, int index) {
    auto& root = Theme::Rect(name, parent);
    // The root is 172 by 256. The picture takes the top 132, and the 124 below it hold the tick
    // and, at the foot, the label, take button or taken icon.
    root.SetSizeDelta({ChestSize + 40, ChestSize + 124});
    auto& chest = root.GetGameObject().AddComponent<DailyQuestsChest>();
    chest.m_ChestIndex = index;
    // The tick on the bar at the chest's threshold, dull until the chest opens.
    auto& tick = Theme::Rect("Tick", root.GetGameObject());
    tick.SetAnchors({0.5f, 0}, {0.5f, 0});
    tick.SetSizeDelta({10, 60});
    tick.SetAnchoredPosition({0, 82});
    chest.m_Separator =
        Handle<GameObject>(&Plain("Separator", tick.GetGameObject(), Theme::QuietColor).GetGameObject());
    chest.m_SeparatorComplete =
        Handle<GameObject>(&Plain("SeparatorComplete", tick.GetGameObject(), Theme::MainColor).GetGameObject());

    auto& info = Theme::Rect("InfoButton", root.GetGameObject());
    info.SetAnchors({0.5f, 1}, {0.5f, 1});
    info.SetPivot({0.5f, 1});
    info.SetSizeDelta({ChestSize, ChestSize});
    auto& image = info.GetGameObject().AddComponent<AddressableImage>();
    image.SetFittingMode(STRETCH_RATIO);
    image.Load(AddressableImage::GetAtlasedSpritePath(ChestAtlas, ChestSprite(index)));
    auto& infoButton = info.GetGameObject().AddComponent<UIButton>();
    infoButton.SetTargetGraphic(&image);
    infoButton.SetExtendedTransition(UIButton::ExtendedTransition::Scale);
    chest.m_InfoButton = Handle<UIButton>(&infoButton);
    auto& mark =
        Theme::Icon("InfoMark", info.GetGameObject(), AddressableImage::GetAtlasedSpritePath(MarkersAtlas, "info"), 44);
    mark.GetRectTransform().SetAnchors({1, 1}, {1, 1});
    mark.GetRectTransform().SetAnchoredPosition({-8, -8});

    // Label, take button and taken icon share the foot of the chest; Assign shows one of them
    // according to the state.
    auto& label = Theme::Label("ProgressLabel", root.GetGameObject(), "", TextRole::Value);
    label.SetOutline(4, Theme::Outline);
    label.GetRectTransform().SetAnchors({0, 0}, {1, 0});
    label.GetRectTransform().SetPivot({0.5f, 0});
    label.GetRectTransform().SetSizeDelta({0, 56});
    label.GetRectTransform().SetAnchoredPosition({0, 0});
    chest.m_ProgressLabel = Handle<UIText>(&label);
    auto& take = Theme::Button("TakeButton", root.GetGameObject(), ButtonKind::Confirm, "bt_open_chest", 170);
    take.GetRectTransform().SetAnchors({0.5f, 0}, {0.5f, 0});
    take.GetRectTransform().SetPivot({0.5f, 0});
    take.GetRectTransform().SetSizeDelta({170, 84});
    chest.m_TakeButton = Handle<UIButton>(&take);
    auto& taken = Theme::Icon("TakenIcon", root.GetGameObject(),
                              AddressableImage::GetAtlasedSpritePath(MarkersAtlas, "check"), 72);
    taken.GetRectTransform().SetAnchors({0.5f, 0}, {0.5f, 0});
    taken.GetRectTransform().SetPivot({0.5f, 0});
    chest.m_TakenIcon = Handle<GameObject>(&taken.GetGameObject());

    // The listeners hold a handle rather than a reference, so a click that arrives after the chest
    // is gone does nothing. Each returned id is stored with its button, because OnDestroy needs
    // the pair to unsubscribe.
    Handle<DailyQuestsChest> self(&chest);
    chest._listeners.emplace_back(chest.m_TakeButton, take.Clicked().Add(chest, [self] {
        if (auto* live = self.TryGet()) live->OnTakeDailyQuestChest.Raise(live->m_ChestIndex);
    }));
    chest._listeners.emplace_back(chest.m_InfoButton, infoButton.Clicked().Add(chest, [self] {
        if (auto* live = self.TryGet()) live->OnInfoDailyQuestChest.Raise(live->m_ChestIndex);
    }));
    return chest;
}

// A button can be destroyed before the chest. There is then nothing left to unsubscribe from, so
// dead handles are skipped.
void DailyQuestsChest::OnDestroy() {
    for (auto& [button, id] : _listeners)
        if (auto* live = button.TryGet()) live->Clicked().Remove(id);
    _listeners.clear();
}

// The label of an unavailable chest shows its threshold and the number of quests, so a threshold
// of 3 among 9 quests reads 3/9. It does not tell how many quests are done; the bar on the panel
// does that.
void DailyQuestsChest::Assign(DailyQuestChestState state, int threshold, int total) {
    const bool unavailable = state == DailyQuestChestState::Unavailable;
    if (auto* tick = m_Separator.TryGet()) tick->SetActive(unavailable);
    if (auto* tick = m_SeparatorComplete.TryGet()) tick->SetActive(!unavailable);
    if (auto* take = m_TakeButton.TryGet()) take->GetGameObject().SetActive(state == DailyQuestChestState::Available);
    if (auto* taken = m_TakenIcon.TryGet()) taken->SetActive(state == DailyQuestChestState::Taken);
    if (auto* label = m_ProgressLabel.TryGet()) {
        label->GetGameObject().SetActive(unavailable);
        label->SetText(fmt::format("{0}/{1}", threshold, total));
    }
}

// --- DailyQuestsPanel ----------------------------------------------------------------------------

DailyQuestsPanel& DailyQuestsPanel::Build(const std::string& name, GameObject& parent) {
    auto& root = Theme::Rect(name, parent);
    root.Stretch();
    auto& panel = root.GetGameObject().AddComponent<DailyQuestsPanel>();
    Theme::Column(root.GetGameObject(), Theme::Step, {0, 0, 0, 0});

    // The bar of completed quests with the chests standing on it at their thresholds.
    auto& track = Theme::Rect("Chests", root.GetGameObject());
    Theme::Size(track.GetGameObject(), 0, ChestSize + 140);
    auto& bar = Theme::Panel("ProgressBar", track.GetGameObject(), PanelKind::Well);
    bar.SetRaycastTarget(false);
    auto& barRect = bar.GetRectTransform();
    barRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    barRect.SetPivot({0.5f, 0});
    barRect.SetSizeDelta({BarLength, 40});
    // The shift to the left makes room for the third chest, which is centred on the bar's right
    // end and reaches 86 beyond it.
    barRect.SetAnchoredPosition({-40, 100});
    auto& maskRect = Theme::Fill("Mask", bar.GetGameObject(), 4);
    auto& mask = maskRect.GetGameObject().AddComponent<platform::RectMask>();
    Plain("Fill", maskRect.GetGameObject(), Theme::MainColor);
    panel.m_ProgressBar = Handle<platform::RectMask>(&mask);
    // Lets the loop fill the three named handles by index, so Chest1 gets the chest with index 0.
    const std::array<Handle<DailyQuestsChest>*, 3> slots = {&panel.Chest1, &panel.Chest2, &panel.Chest3};
    for (int i = 0; i < 3; ++i) {
        auto& chest = DailyQuestsChest::Build(fmt::format("Chest{}", i + 1), bar.GetGameObject(), i);
        auto& rect = chest.GetRectTransform();
        // Chests stand at one third, two thirds and the full length, whatever the number of
        // quests. They match the fill when the total is three times DAILY_QUEST_CHEST_STEP: with a
        // step of 3 and 9 quests, thresholds 3, 6 and 9 fall on 1/3, 2/3 and 1.
        rect.SetAnchors({static_cast<float>(i + 1) / 3.0f, 0}, {static_cast<float>(i + 1) / 3.0f, 0});
        rect.SetPivot({0.5f, 0});
        // The chest's foot hangs 92 below the bar's lower edge. That edge lies 100 above the
        // track's bottom, so the chest spans 8 to 264 in a track 272 high. Its picture begins 32
        // above the edge and overlaps the top 8 of the bar's 40.
        rect.SetAnchoredPosition({0, -92});
        *slots[static_cast<std::size_t>(i)] = Handle<DailyQuestsChest>(&chest);
    }

    auto& difficulty = Theme::Label("DifficultyReq", root.GetGameObject(), "", TextRole::Quiet);
    difficulty.SetAutoSize(true, 24, Theme::SmallSize);
    Theme::Size(difficulty.GetGameObject(), 0, 48);
    panel.m_DifficultyReq = Handle<UIText>(&difficulty);

    auto& view = Theme::Rect("Grid", root.GetGameObject());
    Theme::Size(view.GetGameObject(), 0, 0).SetFlexibleHeight(1);
    auto& grid = Theme::VerticalGrid(view);
    grid.Mode = UIGridMode::CENTER;
    grid.m_GridSize = 1;
    grid.m_VerticalSpacing = 0;
    GridCellTemplate cell;
    cell.build = [](GameObject& at) -> GridCell& { return DailyQuestsItem::Build(at); };
    cell.size = {DailyQuestsItem::Width, DailyQuestsItem::Height};
    grid.m_CellPrefab = cell;
    panel.m_Grid = Handle<UIGrid>(&grid);

    auto& cheat = Theme::Button("CheatRerollQuestsButton", root.GetGameObject(), ButtonKind::Danger, "", 420);
    Theme::Size(cheat.GetGameObject(), 420, 96);
    if (auto* label = cheat.Label()) label->SetText("Reroll quests");
    panel.CheatRerollQuestsButton = Handle<UIButton>(&cheat);
    // Hidden until Assign asks DebugElement whether cheats are shown.
    cheat.GetGameObject().SetActive(false);
    // Init comes last, so the cell template is in place when the grid receives its data source.
    // The panel has no quests yet, and GetItemCount answers 0 until Assign.
    grid.Init(&panel);
    return panel;
}

// A chest that is gone stays in the list as null, so a position still equals the chest's index.
// Callers must check each entry.
std::vector<DailyQuestsChest*> DailyQuestsPanel::Chests() const {
    return {Chest1.TryGet(), Chest2.TryGet(), Chest3.TryGet()};
}

void DailyQuestsPanel::Assign(const std::vector<DailyQuestData>& quests,
                              const std::vector<DailyQuestChestState>& chestStates) {
    // The copy has to be stored before Sync, because the grid gets its count and contents from
    // _questData through the panel. Syncing first would show the previous quests.
    _questData = quests;
    if (auto* grid = m_Grid.TryGet()) grid->Sync(1, 0, false);
    const auto completed =
        std::count_if(quests.begin(), quests.end(), [](const auto& q) { return q.IsTaskComplete(); });
    const int total = static_cast<int>(quests.size());
    _progress = Fraction(static_cast<int>(completed), total);
    ApplyProgress();
    const auto chests = Chests();
    // Thresholds are the step times 1, 2 and 3. A chest with no matching entry in chestStates is
    // passed over and keeps its look.
    for (std::size_t i = 0; i < chests.size(); ++i)
        if (chests[i] != nullptr && i < chestStates.size())
            chests[i]->Assign(chestStates[i], DailyQuestsEnv::DAILY_QUEST_CHEST_STEP * static_cast<int>(i + 1), total);
    if (auto* cheat = CheatRerollQuestsButton.TryGet()) cheat->GetGameObject().SetActive(DebugElement::IsShowCheats());
    if (auto* label = m_DifficultyReq.TryGet())
        label->SetText(L().getReplaceString("daily_difficulty", "__VALUE__",
                                            std::to_string(References::DAILY_QUEST_DIFFICULTY_LIMIT)));
}

void DailyQuestsPanel::ApplyProgress() {
    if (auto* bar = m_ProgressBar.TryGet()) UIHelper::UpdateProgress(*bar, _progress);
}

// The quest is read from the item at the moment of the click, not captured here, because SetCell
// can give the same cell another quest later. The listener ids are kept so that OnDestroyCell can
// remove them.
void DailyQuestsPanel::OnCreateCell(GridCell& cell) {
    auto* item = dynamic_cast<DailyQuestsItem*>(&cell);
    if (item == nullptr) return;
    Handle<DailyQuestsItem> target(item);
    if (auto* take = item->m_TakeButton.TryGet())
        _cellListeners.emplace_back(take, take->Clicked().Add(*this, [this, target] {
            if (auto* live = target.TryGet(); live != nullptr && DailyQuestTakeClicked.HasHandlers())
                DailyQuestTakeClicked.Raise(live->Task(), live->TaskKind());
        }));
    if (auto* help = item->m_HelpButton.TryGet())
        _cellListeners.emplace_back(help, help->Clicked().Add(*this, [this, target] {
            if (auto* live = target.TryGet(); live != nullptr && DailyQuestHelpClicked.HasHandlers())
                DailyQuestHelpClicked.Raise(live->Task());
        }));
}

void DailyQuestsPanel::OnDestroyCell(GridCell& cell) {
    auto* item = dynamic_cast<DailyQuestsItem*>(&cell);
    if (item == nullptr) return;
    for (auto* button : {item->m_TakeButton.TryGet(), item->m_HelpButton.TryGet()}) {
        if (button == nullptr) continue;
        // The predicate also unsubscribes. For an entry of this button it removes the listener and
        // returns true, so the entry is erased; for other entries it returns false and they stay.
        std::erase_if(_cellListeners, [button](auto& entry) {
            if (entry.first.TryGet() != button) return false;
            button->Clicked().Remove(entry.second);
            return true;
        });
    }
}

// An index outside the current quests is ignored, which guards the vector access below. Object
// names count from one, so index 0 becomes Quest1.
void DailyQuestsPanel::SetCell(GridCell& cell, int index) {
    auto* item = dynamic_cast<DailyQuestsItem*>(&cell);
    if (item == nullptr || index < 0 || index >= GetItemCount()) return;
    item->Assign(_questData[static_cast<std::size_t>(index)]);
    item->GetGameObject().SetName(fmt::format("Quest{}", index + 1));
}

}  // namespace Game
