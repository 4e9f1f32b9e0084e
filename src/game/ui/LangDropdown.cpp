/*
 * Fills the drop-down from the enabled languages and turns a picked row back into a language.
 * Options carry only the language's name, so both the pick and an item's own text are matched by
 * name, which must be unique among the enabled languages. A pick sets the locale, rebuilds options
 * and face through Refresh, sends the statistics fact and then tells the texts that the language
 * changed. Refresh reads the locale from Lang each time, so the drop-down keeps no copy of the
 * choice.
 */
#include "game/ui/LangDropdown.h"

#include "game/app/StatisticsManager.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/DropdownLook.h"
#include "game/ui/LangHelper.h"
#include "game/ui/Theme.h"
#include "game/ui/UIText.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/StableSort.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Game {

using Hollowgate::Lang;
using platform::GameObject;
using platform::Handle;

namespace {

// Scans the whole map instead of stopping at the first hit, so that two matching entries throw
// just as none does. The pair is returned by value, so callers keep no reference into the map.
std::pair<Lang::Locale, LangHelper::LocaleEntry>
SingleEntry(const std::function<bool(Lang::Locale, const LangHelper::LocaleEntry&)>& match) {
    std::optional<std::pair<Lang::Locale, LangHelper::LocaleEntry>> found;
    for (const auto& [locale, entry] : LangHelper::EnabledLocales()) {
        if (!match(locale, entry)) continue;
        if (found) throw std::logic_error("LangDropdown: more than one language matches");
        found = std::pair{locale, entry};
    }
    if (!found) throw std::logic_error("LangDropdown: no enabled language matches");
    return *found;
}

}  // namespace

// The code is lower-cased before it joins the sprite name, so a code of EN asks the atlas for
// lang_en.
std::string LangDropdownItem::FlagPath(Lang::Locale locale) {
    std::string code = Lang::CodeOf(locale);
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return AddressableImage::GetAtlasedSpritePath("Settings/CountryFlags/CountryFlags", "lang_" + code);
}

// Callers that already hold the entry pass it in and spare the lookup; without one, a locale that
// is not enabled throws. A missing text or icon is skipped.
void LangDropdownItem::Refresh(Lang::Locale locale, std::optional<std::pair<std::string, int>> entry) {
    if (!entry) entry = SingleEntry([locale](Lang::Locale l, const auto&) { return l == locale; }).second;
    if (auto* text = m_Text.TryGet()) text->SetText(entry->first);
    if (auto* icon = m_Icon.TryGet()) icon->Load(FlagPath(locale));
}

// Works backwards from the label to the locale. A text that is no enabled language's name, an
// empty one included, makes the lookup throw.
void LangDropdownItem::RefreshByAssignedText() {
    const std::string name = m_Text ? m_Text->GetText() : std::string();
    const auto [locale, entry] = SingleEntry([&name](Lang::Locale, const auto& e) { return e.first == name; });
    Refresh(locale, entry);
}

void LangDropdownItem::Start() {
    if (m_AutoRefresh) RefreshByAssignedText();
}

LangDropdown& LangDropdown::Build(GameObject& parent) {
    auto& rect = Theme::Rect("LangDropdown", parent);
    Theme::Size(rect.GetGameObject(), 0, Theme::ButtonHeight);
    auto& face = Theme::Panel("Face", rect.GetGameObject(), PanelKind::Well);
    face.GetRectTransform().Stretch();
    auto& dropdown = rect.GetGameObject().AddComponent<LangDropdown>();
    dropdown.SetTargetGraphic(&face);
    dropdown.SetStyle(DropdownLook(Theme::HeavyFont(), Theme::BodySize, Theme::TabHeight));

    // The placeholder: the current language's flag and name, and an arrow that says it opens.
    auto& placeholder = Theme::Fill("Placeholder", rect.GetGameObject());
    Theme::Row(placeholder.GetGameObject(), Theme::Gap, {Theme::Gap, Theme::Gap, 0, 0})
        .SetChildAlignment(platform::Alignment::MiddleLeft);
    auto& item = placeholder.GetGameObject().AddComponent<LangDropdownItem>();
    auto& flag = Theme::Icon("Flag", placeholder.GetGameObject(), "", 72);
    auto& name =
        Theme::Label("Name", placeholder.GetGameObject(), "", TextRole::Heading, platform::Alignment::MiddleLeft);
    Theme::Size(name.GetGameObject(), 0, 72).SetFlexibleWidth(1);
    auto& arrow = Theme::Label("Arrow", placeholder.GetGameObject(), "", TextRole::Value);
    arrow.SetText("▼");
    Theme::Size(arrow.GetGameObject(), 72, 72);
    item.m_Text = Handle<UIText>(&name);
    item.m_Icon = Handle<AddressableImage>(&flag);
    dropdown.SetPlaceholder(&placeholder.GetGameObject());
    // Awake looks for the current-language item from the placeholder upwards, so the placeholder
    // must be set first, and Refresh needs that item to draw the face.
    dropdown.Awake();
    dropdown.Refresh();
    return dropdown;
}

void LangDropdown::Awake() {
    Dropdown::Awake();
    if (auto* placeholder = Placeholder())
        for (auto* at = placeholder; at != nullptr && !_curLangItem; at = at->Parent())
            if (auto* item = at->GetComponent<LangDropdownItem>()) _curLangItem = Handle<LangDropdownItem>(item);
    // The zero check keeps a repeated Awake from adding a second listener, which would handle each
    // pick twice.
    if (_changedListener == 0) _changedListener = ValueChanged().Add(*this, [this](int index) { OnPicked(index); });
}

void LangDropdown::OnEnable() {
    Dropdown::OnEnable();
    // Until Awake has found the item there is no face to update, so enabling does nothing more.
    if (_curLangItem) Refresh();
}

void LangDropdown::Refresh() {
    ClearOptions();
    const Lang::Locale current = Lang::Instance().locale();
    const auto [locale, entry] = SingleEntry([current](Lang::Locale l, const auto&) { return l == current; });
    std::vector<std::pair<Lang::Locale, LangHelper::LocaleEntry>> others;
    for (const auto& [other, otherEntry] : LangHelper::EnabledLocales())
        if (other != current) others.emplace_back(other, otherEntry);
    // Sorts by the entry's order number: 40 comes before 120, and equal numbers keep the order of
    // the enabled list.
    platform::StableSort(others, [](const auto& a, const auto& b) { return a.second.second < b.second.second; });
    std::vector<Option> options;
    for (const auto& [other, otherEntry] : others) options.push_back({otherEntry.first, nullptr});
    SetOptions(std::move(options));
    // The current language is not among the options, so nothing is chosen and the face shows it.
    int shown = -1;
    for (int i = 0; i < static_cast<int>(Options().size()); ++i)
        if (Options()[static_cast<std::size_t>(i)].text == entry.first) shown = i;
    // Set without notifying, because a notification would run OnPicked, which calls Refresh again.
    SetValueWithoutNotify(shown);
    if (auto* item = _curLangItem.TryGet()) item->Refresh(locale, entry);
}

void LangDropdown::OnPicked(int index) {
    // Refresh normally leaves the value at -1, which is no pick and must not index the options.
    if (index < 0 || index >= static_cast<int>(Options().size())) return;
    const std::string name = Options()[static_cast<std::size_t>(index)].text;
    const auto [picked, entry] = SingleEntry([&name](Lang::Locale, const auto& e) { return e.first == name; });
    const Lang::Locale old = Lang::Instance().locale();
    // The old locale is read before this line for the statistics, and Refresh must come after it,
    // since it leaves the current locale out of the options.
    Lang::SetLocale(picked);
    Refresh();
    StatisticsManager::SendFactToStat("LangDropdown", "ChangeLang", std::nullopt, false,
                                      {{"old", Lang::CodeOf(old)}, {"new", Lang::CodeOf(picked)}});
    UIText::InvokeLangChanged();
}

}  // namespace Game
