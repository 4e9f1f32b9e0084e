#pragma once
// The administrator's dialog for changing how much of any kind the player owns: resources, keys,
// spells, hero cards, level-1 equipment and enemies. A category button or a search text lists the
// matching kinds with their counts in a grid; a cell selects its kind; a signed count is then added or
// taken through the player's cost gateway.

#include "game/ui/UIGrid.h"

#include <map>
#include <string>
#include <vector>

namespace platform {
class InputField;
class Toggle;
}  // namespace platform

namespace Game {

class AddressableImage;
class UIButton;
class UIText;

class ChangeCostCell : public GridCell {
public:
    platform::Handle<UIText> m_KindText;
    platform::Handle<UIText> m_ValueText;
    platform::Handle<AddressableImage> m_Bg;
    platform::Handle<AddressableImage> m_Icon;
    std::string Kind;

    UIText* ValueText() const { return m_ValueText.TryGet(); }
    static ChangeCostCell& Build(platform::GameObject& parent);
    void AssignData(const std::string& kind, std::int32_t count, bool translate);
};

class ChangeCostDialog : public GridBaseDialog<ChangeCostCell> {
public:
    static constexpr float CellWidth = 236;
    static constexpr float CellHeight = 236;

    platform::Handle<platform::InputField> m_InputKindField;
    platform::Handle<platform::InputField> m_InputCountField;
    platform::Handle<UIGrid> Grid;
    platform::Handle<UIButton> m_AddKindButton;
    platform::Handle<UIText> m_AddKind;
    platform::Handle<platform::Toggle> m_TranslateToggle;
    platform::Handle<platform::GameObject> m_CategoryButtonsLayout;
    std::vector<std::string> filteredKinds;

    static ChangeCostDialog& Build(platform::GameObject& parent);
    // The shown name of a kind: its localised text when translating, else the kind.
    static std::string ShownName(const std::string& kind, bool translate);
    // A category button, labelled with the category's name.
    UIButton& AddCategoryButton(const std::string& category);

    bool IsTranslate() const;
    void OnSelectVariantAction(const std::string& kind);

    int GetItemCount() override { return static_cast<int>(filteredKinds.size()); }
    void OnCreateCellT(ChangeCostCell* cell) override;
    void OnDestroyCellT(ChangeCostCell* cell) override;
    void SetCellT(ChangeCostCell* cell, int index) override;

private:
    std::map<const ChangeCostCell*, std::uint64_t> _cellClicks;
};

class ChangeCostMediator : public DialogMediator<ChangeCostDialog> {
public:
    std::vector<std::string> resourcesList;
    std::vector<std::string> keysList;
    std::vector<std::string> spellsList;
    std::vector<std::string> heroCardsList;
    std::vector<std::string> enemiesList;
    std::vector<std::string> helmetsList;
    std::vector<std::string> glovesList;
    std::vector<std::string> weaponsList;
    std::vector<std::string> armorList;
    std::vector<std::string> bootsList;
    std::vector<std::string> accessoryList;
    std::vector<std::string> specialItemsList;
    // Category name to its list, in the order of the category buttons.
    std::vector<std::pair<std::string, const std::vector<std::string>*>> csvDict;

    void OnInit(ChangeCostDialog& dialog) override;
    void Filter(const std::string& text);
    void OnAddClicked();
    void ChangeCount(const std::string& kind, std::int32_t count);

private:
    void BuildLists();
};

}  // namespace Game
