/*
 * Builds the help page and fills it from a localised text with markers in it. InfoDialog::Build
 * creates the view and calls Wake, which connects the three closing buttons and prepares the group
 * pool, so the page is ready for Assign as soon as Build returns. Assign stores the topic, lets
 * GetGroupDatas cut its text into groups and items, and hands the result to the pool, which fills
 * groups through InfoGroup::Assign; a group fills its rows through InfoItem::Assign in the same
 * way. Parse errors travel up as exceptions and are caught in InfoDialog::Assign.
 */
#include "game/screens/app/InfoDialog.h"

#include "game/app/StatisticsManager.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIGrid.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <stdexcept>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

const Hollowgate::Lang& L() { return Hollowgate::Lang::Instance(); }

// Strips line breaks at both ends but keeps spaces and tabs there.
std::string TrimLineBreaks(const std::string& text) {
    const auto first = text.find_first_not_of("\r\n");
    // Text made of nothing but line breaks ends here; substr with npos as its start would throw
    // std::out_of_range.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of("\r\n");
    return text.substr(first, last - first + 1);
}

// Strips spaces and tabs as well, so a line break followed by "- Potion " becomes "- Potion".
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Cuts the text at each marker and leaves the marker itself out. Empty pieces are dropped, so a
// text that begins with a marker yields no blank first piece, while text ahead of the first marker
// comes back as a piece of its own. The marker must not be empty: from would stop advancing and
// the loop would not end.
std::vector<std::string> SplitOn(const std::string& text, const std::string& marker) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    while (true) {
        const auto at = text.find(marker, from);
        const std::string piece = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (!piece.empty()) pieces.push_back(piece);
        if (at == std::string::npos) break;
        // At most the length of the text, which find and substr both accept, so a marker at the
        // very end just yields an empty piece.
        from = at + marker.size();
    }
    return pieces;
}

// A piece after a marker: the quoted name up to the first '>' without its closing quote, then the rest.
std::pair<std::string, std::string> NameAndRest(const std::string& piece) {
    // For the piece sword">- Hits hard, close is 6: the first six characters are sword", which
    // loses its quote and leaves sword, and the rest is "- Hits hard". A piece that starts with ">
    // gives an empty name.
    const auto close = piece.find('>');
    if (close == std::string::npos) throw std::invalid_argument("help text: a marker without '>': '" + piece + "'");
    std::string name = piece.substr(0, close);
    if (!name.empty()) name.pop_back();
    return {name, piece.substr(close + 1)};
}

}  // namespace

// --- InfoItem ------------------------------------------------------------------------------------

InfoItem& InfoItem::Build(GameObject& parent) {
    // A row with a picture tile on the left and the text beside it. Picture and text stay blank
    // until Assign.
    auto& root = Theme::Rect("InfoItem", parent);
    auto& item = root.GetGameObject().AddComponent<InfoItem>();
    Theme::Row(root.GetGameObject(), Theme::Gap, {0, 0, Theme::Step, Theme::Step})
        .SetChildAlignment(platform::Alignment::UpperLeft);
    auto& label = Theme::Panel("IconLabel", root.GetGameObject(), PanelKind::Raised);
    Theme::Size(label.GetGameObject(), 96, 96);
    label.SetRaycastTarget(false);
    auto& icon = Theme::Icon("Icon", label.GetGameObject(), "", 76);
    icon.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    item.m_IconLabel = Handle<GameObject>(&label.GetGameObject());
    item.m_Icon = Handle<AddressableImage>(&icon);
    auto& desc = Theme::Label("Desc", root.GetGameObject(), "", TextRole::Body, platform::Alignment::MiddleLeft);
    // No width of its own but a flexible one, so the text takes what the tile leaves; the fitter
    // below then makes the label as tall as its text.
    Theme::Size(desc.GetGameObject(), 0, 0).SetFlexibleWidth(1);
    desc.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    item.m_DescText = Handle<UIText>(&desc);
    return item;
}

// May run again on a row that showed another entry, so tile, icon, text and colour are all set
// anew, with or without a picture.
void InfoItem::Assign(const InfoItemData& data) {
    _data = data;
    std::string desc = data.Desc;
    const bool hasIcon = !data.Icon.empty();
    if (auto* label = m_IconLabel.TryGet()) label->SetActive(hasIcon);
    if (auto* icon = m_Icon.TryGet()) {
        icon->GetGameObject().SetActive(hasIcon);
        if (hasIcon) icon->Load(data.Icon);
    }
    // Beside a picture a leading dash is dropped: in "- Restores health" the search starts at 1,
    // finds the R at 2 and leaves "Restores health". A lone "-" becomes an empty text. Without a
    // picture the dash stays.
    if (hasIcon && desc.starts_with("-")) {
        const auto text = desc.find_first_not_of(" \t", 1);
        desc = text == std::string::npos ? std::string() : desc.substr(text);
    }
    if (auto* text = m_DescText.TryGet()) {
        text->SetText(desc);
        // An item without a picture reads as a note under the one before it.
        text->SetColor(hasIcon ? Theme::TextColor : Theme::QuietColor);
    }
}

// --- InfoGroup -----------------------------------------------------------------------------------

InfoGroup& InfoGroup::Build(GameObject& parent) {
    auto& root = Theme::Panel("InfoGroup", parent, PanelKind::Well);
    root.SetRaycastTarget(false);
    auto& group = root.GetGameObject().AddComponent<InfoGroup>();
    // The title stands above the item list. The panel and the list both fit their height to their
    // content, so the group grows with its items.
    Theme::Column(root.GetGameObject(), Theme::Step, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap});
    root.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    auto& title = Theme::Label("Title", root.GetGameObject(), "", TextRole::Heading, platform::Alignment::MiddleLeft);
    title.SetColor(Theme::MainColor);
    Theme::Size(title.GetGameObject(), 0, 60);
    group.m_TitleText = Handle<UIText>(&title);
    auto& items = Theme::Rect("Items", root.GetGameObject());
    Theme::Column(items.GetGameObject(), Theme::Step);
    items.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    group.m_ItemContainer = Handle<GameObject>(&items.GetGameObject());
    return group;
}

void InfoGroup::Assign(const InfoGroupData& data) {
    _data = data;
    auto* container = m_ItemContainer.TryGet();
    // The pool is prepared once, on the first call that finds the container; _inited keeps later
    // calls from preparing it again.
    if (!_inited && container != nullptr) {
        ItemPoolUtils::InitItemPool(_itemList, *container);
        _inited = true;
    }
    if (auto* title = m_TitleText.TryGet()) {
        // The group type completes the key, so "default" reads info_dlg_group_default. An empty
        // text hides the title line.
        const std::string text = L().GetString("info_dlg_group_" + data.GroupType);
        title->SetText(text);
        title->GetGameObject().SetActive(!text.empty());
    }
    // The title is already up to date here; without a container or a row builder the items are
    // left as they are.
    if (container == nullptr || !data.ItemPrototype) return;
    ItemPoolUtils::RefreshItemPool<InfoItem, InfoItemData>(
        _itemList, data.Items, data.ItemPrototype, *container,
        [](InfoItem& item, const InfoItemData& entry) { item.Assign(entry); });
}

// --- InfoDialog ----------------------------------------------------------------------------------

InfoDialog& InfoDialog::Build(GameObject& parent) {
    auto& root = Theme::Fill("InfoDialog", parent);
    auto& dialog = root.GetGameObject().AddComponent<InfoDialog>();
    dialog.ShowBackground = true;
    root.GetGameObject().AddComponent<DialogAnimator>();
    // A tap beside the page closes it too.
    auto& bg = Theme::Fill("BgCloseButton", root.GetGameObject());
    // Fully transparent, yet it gives the button a surface that covers the whole dialog and can be
    // tapped.
    auto& bgHit = bg.GetGameObject().AddComponent<platform::Picture>();
    bgHit.SetColor({1, 1, 1, 0});
    auto& bgButton = bg.GetGameObject().AddComponent<UIButton>();
    bgButton.SetTargetGraphic(&bgHit);
    bgButton.SetExtendedTransition(UIButton::ExtendedTransition::None);
    dialog.m_BgCloseButton = Handle<UIButton>(&bgButton);

    // Created after the background button so that it lies above it; otherwise a tap on the page
    // would land on that button and close the dialog.
    auto& panel = Theme::Panel("Panel", root.GetGameObject());
    auto& panelRect = panel.GetRectTransform();
    panelRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    panelRect.SetSizeDelta({980, 1560});
    Theme::Column(panel.GetGameObject(), Theme::Gap, {Theme::Inset, Theme::Inset, Theme::Step, Theme::Inset})
        .SetChildAlignment(platform::Alignment::UpperCenter);
    auto& title = Theme::Title("Title", panel.GetGameObject(), "");
    dialog.m_TitleText = Handle<UIText>(&title);

    auto& viewport = Theme::Rect("ScrollView", panel.GetGameObject());
    // The flexible height gives the scroll view what the title and the padding leave of the 1560
    // high panel.
    Theme::Size(viewport.GetGameObject(), 0, 0).SetFlexibleHeight(1);
    viewport.GetGameObject().AddComponent<platform::RectMask>();
    // The invisible picture lets a drag start in the gaps between groups too.
    auto& hit = viewport.GetGameObject().AddComponent<platform::Picture>();
    hit.SetColor({1, 1, 1, 0});
    auto& scroll = viewport.GetGameObject().AddComponent<platform::ScrollRect>();
    auto& content = Theme::Rect("Content", viewport.GetGameObject());
    // The content spans the full width and hangs from the top edge. With its pivot at the top it
    // grows downwards when the fitter sets its height.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    Theme::Column(content.GetGameObject(), Theme::Gap);
    content.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    dialog.m_ScrollRect = Handle<platform::ScrollRect>(&scroll);
    dialog.m_GroupPrototype = [](GameObject& at) -> InfoGroup& { return InfoGroup::Build(at); };
    // The default type is the one entry made here; groups of other types get the same rows through
    // the fallback in GetGroupSettings.
    dialog.m_GroupSettings.push_back({Group_Default, [](GameObject& at) -> InfoItem& { return InfoItem::Build(at); }});

    // Puts a button into an upper corner of the panel, 12 units in from both edges: offset (12,
    // -12) on the left, (-12, -12) on the right. Ignoring the layout keeps it out of the panel's
    // column, which would otherwise stack it below the scroll view.
    auto corner = [&panel](const std::string& name, ButtonKind kind, const std::string& glyph, bool left) -> UIButton& {
        auto& button = Theme::IconButton(name, panel.GetGameObject(), kind, glyph, 108);
        button.GetGameObject().GetComponent<platform::LayoutElement>()->SetIgnoreLayout(true);
        button.GetRectTransform().SetAnchors({left ? 0.0f : 1.0f, 1}, {left ? 0.0f : 1.0f, 1});
        button.GetRectTransform().SetAnchoredPosition({left ? 12.0f : -12.0f, -12});
        return button;
    };
    dialog.m_BackButton = Handle<UIButton>(&corner("BackButton", ButtonKind::Main, "\u25C0", true));
    dialog.m_CloseButton = Handle<UIButton>(&corner("CloseButton", ButtonKind::Danger, "\u2715", false));
    // Has to come after the handles are set, since Wake passes over a button or container it can't
    // find.
    dialog.Wake();
    return dialog;
}

void InfoDialog::Wake() {
    // The listener id is kept with its button so that OnDestroy can remove it.
    for (const auto* handle : {&m_BackButton, &m_CloseButton, &m_BgCloseButton})
        if (auto* button = handle->TryGet())
            _listeners.emplace_back(*handle, button->Clicked().Add(*this, [this] {
                // Keeps another tap on a dialog that is already closed from calling Close again.
                if (!IsClosed) Close();
            }));
    if (auto* container = GroupContainer()) ItemPoolUtils::InitItemPool(_groupList, *container);
}

void InfoDialog::OnDestroy() {
    // The listeners capture this, so they must not outlive the dialog. A button may be gone before
    // it, hence the check.
    for (auto& [button, id] : _listeners)
        if (auto* live = button.TryGet()) live->Clicked().Remove(id);
    _listeners.clear();
}

// Gives null when the scroll view is gone or has no content; the callers test for that.
GameObject* InfoDialog::GroupContainer() const {
    auto* scroll = m_ScrollRect.TryGet();
    auto* content = scroll != nullptr ? scroll->Content() : nullptr;
    return content != nullptr ? &content->GetGameObject() : nullptr;
}

// Looks for an entry of exactly this type and then for the default one. The search runs on after a
// hit so that a type listed twice is noticed and throws, as does a missing default. The returned
// reference points into m_GroupSettings and holds until that list changes.
const InfoDialog::GroupSettings& InfoDialog::GetGroupSettings(const std::string& groupType) const {
    auto single = [this](const std::string& type) -> const GroupSettings* {
        const GroupSettings* found = nullptr;
        for (const auto& entry : m_GroupSettings)
            if (entry.GroupType == type) {
                if (found != nullptr) throw std::logic_error("InfoDialog: two group settings of type '" + type + "'");
                found = &entry;
            }
        return found;
    };
    if (const auto* entry = single(groupType)) return *entry;
    if (const auto* entry = single(Group_Default)) return *entry;
    throw std::logic_error("InfoDialog: no group settings of type 'default'");
}

// Cuts the text of the current topic in two passes, first at group markers, then at icon markers
// within a group. A group "default" holding an icon "sword" with "- Hits hard" and an icon with an
// empty name and "Note" gives one group of two items, the second without a picture. An empty text
// gives an empty list.
std::vector<InfoGroupData> InfoDialog::GetGroupDatas() const {
    std::vector<InfoGroupData> groups;
    const std::string text = TrimLineBreaks(L().GetString("info_dlg_content_" + _type));
    for (const auto& piece : SplitOn(text, "<group=\"")) {
        auto [type, rest] = NameAndRest(piece);
        InfoGroupData group;
        group.GroupType = type;
        for (const auto& entry : SplitOn(TrimLineBreaks(Trim(rest)), "<icon=\"")) {
            auto [sprite, desc] = NameAndRest(entry);
            // An empty sprite name must stay an empty path, because InfoItem::Assign takes the
            // empty path as the sign for a note without a picture.
            group.Items.push_back({Trim(desc), sprite.empty()
                                                   ? std::string()
                                                   : AddressableImage::GetAtlasedSpritePath(ItemsAtlas, sprite)});
        }
        group.ItemPrototype = GetGroupSettings(type).ItemPrototype;
        groups.push_back(std::move(group));
    }
    return groups;
}

void InfoDialog::Assign(const std::string& type, bool showBack) {
    // Stored first, because GetGroupDatas builds its key from _type.
    _type = type;
    try {
        // Back and close exclude each other: a page opened from another one offers the way back,
        // any other the cross.
        if (auto* back = m_BackButton.TryGet()) back->GetGameObject().SetActive(showBack);
        if (auto* close = m_CloseButton.TryGet()) close->GetGameObject().SetActive(!showBack);
        if (auto* title = m_TitleText.TryGet()) title->SetText(L().GetString("info_dlg_title_" + type));
        // The whole text is parsed before the pool is touched, so a broken marker leaves the
        // groups on screen as they were, although title and buttons have changed by then.
        const auto groups = GetGroupDatas();
        if (auto* container = GroupContainer())
            ItemPoolUtils::RefreshItemPool<InfoGroup, InfoGroupData>(
                _groupList, groups, m_GroupPrototype, *container,
                [](InfoGroup& group, const InfoGroupData& data) { group.Assign(data); });
        // Reached when nothing above has thrown, so a failed page is not counted.
        StatisticsManager::SendFactToStat("InfoDialog", "Assign", std::nullopt, false, {{"type", type}});
    } catch (...) {
        // The error ends here: the caller sees no exception, and the report names the topic whose
        // text or settings failed.
        Hollowgate::Hollowgate::ReportError(std::current_exception(),
                                            "InfoDialog.Assign: failed, type: '" + type + "'");
    }
}

}  // namespace Game
