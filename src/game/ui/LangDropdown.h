#pragma once
// The player's choice of language: the closed face shows the current language with its flag, the open
// list offers the other shipped languages, and picking one switches the language, reports the change and
// makes every text on screen read itself again. Nothing is ever chosen in the list itself, so the face
// is the placeholder, which holds the current language.

#include "hollowgate/lang/Lang.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/UIBehaviour.h"

#include <optional>
#include <string>
#include <utility>

namespace Game {

class AddressableImage;
class UIText;

class LangDropdownItem : public platform::UIBehaviour {
public:
    platform::Handle<UIText> m_Text;
    platform::Handle<AddressableImage> m_Icon;
    bool m_AutoRefresh = false;

    bool IsAutoRefresh() const { return m_AutoRefresh; }
    static std::string FlagPath(Hollowgate::Lang::Locale locale);
    void Refresh(Hollowgate::Lang::Locale locale, std::optional<std::pair<std::string, int>> entry = std::nullopt);
    void RefreshByAssignedText();

protected:
    void Start() override;
};

class LangDropdown : public platform::Dropdown {
public:
    // The drop-down with its face: the flag and name of the current language, and an arrow.
    static LangDropdown& Build(platform::GameObject& parent);
    void Refresh();
    LangDropdownItem* CurrentItem() const { return _curLangItem.TryGet(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnPicked(int index);
    platform::Handle<LangDropdownItem> _curLangItem;
    std::uint64_t _changedListener = 0;
};

}  // namespace Game
