/*
 * Turns described classes into a row of tab buttons and the content of the selected tab. Refresh
 * is the entry point: it empties both containers, copies the classes' marked methods and
 * properties into _members, sorts them by tab kind and renders those of the current kind. The
 * class descriptions come from the constructor or are fetched on first use and then kept. Rendered
 * views and the pointers in Member refer to _members, so a refresh replaces the content and that
 * store together. A click on a tab only reports its kind to the callback; drawing the new tab
 * takes another Refresh.
 */
#include "game/admin/DebugBoxBuilder.h"

#include "game/admin/AdminOptions.h"
#include "game/admin/AdminWidgets.h"
#include "game/admin/DebugViews.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Game {

using Hollowgate::DebugClass;
using Hollowgate::DebugMethodInfo;
using Hollowgate::DebugPropertyInfo;
using platform::GameObject;

// Needs one of the two pointers set: with no method, the property is dereferenced without a check.
const Hollowgate::DebugMemberInfo& DebugBoxBuilder::Member::Info() const {
    if (method != nullptr) return *method;
    return *property;
}

// Setting the flag here keeps AssemblyTypes from replacing the given classes, even when the list
// is empty.
DebugBoxBuilder::DebugBoxBuilder(std::vector<DebugClass> classes)
    : _assemblyTypes(std::move(classes)), _typesFound(true) {}

// Takes effect at the next Refresh. Kinds are not compared here; if two custom tabs share one,
// both get a button but the first registered supplies the content.
void DebugBoxBuilder::RegisterCustomTab(std::string kind, std::string displayName,
                                        std::function<void(GameObject&)> contentBuilder) {
    _customTabs.push_back({std::move(kind), std::move(displayName), std::move(contentBuilder)});
}

const std::vector<DebugClass>& DebugBoxBuilder::AssemblyTypes() {
    if (!_typesFound) {
        // The game's module loads before the framework's.
        _assemblyTypes = {AdminOptions::Describe(), Hollowgate::DefaultAdminOptions::Describe()};
        _typesFound = true;
    }
    return _assemblyTypes;
}

namespace {

// The part common to methods and properties: the shown name is the mark's custom name or, if that
// is empty, the member's own name.
template <typename Info, typename Mark, typename Member>
Info MakeInfo(const Mark& mark, const Member& member) {
    Info info;
    info.Name = mark.CustomName.empty() ? member.name : mark.CustomName;
    info.TabKind = mark.TabKind;
    info.Group = mark.Group;
    return info;
}

}  // namespace

std::vector<DebugMethodInfo> DebugBoxBuilder::GetDebugMethods(const DebugClass& type) {
    std::vector<DebugMethodInfo> methods;
    for (const auto& [mark, method] : type.methods) {
        auto info = MakeInfo<DebugMethodInfo>(mark, method);
        info.Method = method;
        methods.push_back(std::move(info));
    }
    return methods;
}

std::vector<DebugPropertyInfo> DebugBoxBuilder::GetDebugProperties(const DebugClass& type) {
    std::vector<DebugPropertyInfo> properties;
    for (const auto& [mark, property] : type.properties) {
        auto info = MakeInfo<DebugPropertyInfo>(mark, property);
        info.Property = property;
        properties.push_back(std::move(info));
    }
    return properties;
}

// The view gets its property before its name and value are filled in. A property that cannot be
// written is shown read-only.
std::shared_ptr<IDebugPropertyView> DebugBoxBuilder::CreatePropertyView(const DebugPropertyInfo& value,
                                                                        GameObject& container) {
    auto view = DebugPropertyViewFactory::Create(value.Property.type, container);
    view->SetReadOnly(!value.Property.CanWrite());
    view->SetPropertyInfo(value);
    view->UpdateName();
    view->UpdateValue();
    return view;
}

// Used for ungrouped members; grouped ones are created in Refresh, where the box carries the style
// class instead of the single view.
void DebugBoxBuilder::RenderMember(const Member& member, GameObject& container) {
    if (member.method != nullptr) {
        auto view = DebugOptionView::Create(*member.method, container);
        AdminUi::AddStyleClass(view->Element(), "debug-option");
    } else if (member.property != nullptr) {
        auto view = CreatePropertyView(*member.property, container);
        AdminUi::AddStyleClass(view->Element(), "debug-option");
    }
}

UIButton& DebugBoxBuilder::CreateTabButton(GameObject& container, const std::string& kind, const std::string& label,
                                           bool selected, const std::function<void(const std::string&)>& onTabClicked) {
    auto& button = Theme::Tab("Tab_" + (kind.empty() ? std::string("Default") : kind), container, "", selected);
    if (auto* text = button.Label()) {
        text->SetText(label);
        text->SetAutoSize(true, 18, AdminUi::TextSize);
    }
    // The callback and the kind are captured by value, because the click comes long after the
    // references passed in may have ended.
    button.Clicked().Add(button, [onTabClicked, kind] {
        if (onTabClicked) onTabClicked(kind);
    });
    if (selected) AdminUi::AddStyleClass(button.GetGameObject(), "tab--selected");
    return button;
}

void DebugBoxBuilder::Refresh(GameObject& tabsContainer, GameObject& contentContainer,
                              const std::string& currentTabKind, std::function<void(const std::string&)> onTabClicked) {
    // An empty request selects the default tab.
    const std::string current = currentTabKind.empty() ? _defaultTabKind : currentTabKind;
    AdminUi::Clear(tabsContainer);
    AdminUi::Clear(contentContainer);
    // Must be known before the members are sorted: while a custom tab is open, no member is
    // collected for rendering, even one whose tab kind is the same.
    const bool customSelected =
        std::any_of(_customTabs.begin(), _customTabs.end(), [&](const auto& tab) { return tab.Kind == current; });

    // The containers are cleared first because the views in them point into these members.
    _members.clear();
    for (const auto& type : AssemblyTypes()) _members.push_back({GetDebugMethods(type), GetDebugProperties(type)});

    // Collects kinds from all members, not just the rendered ones, so the other tabs keep their
    // buttons whichever tab is open.
    std::vector<std::string> kinds;
    std::vector<Member> tab;
    const auto take = [&](Member member) {
        const auto& kind = member.Info().TabKind;
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
        if (!customSelected && kind == current) tab.push_back(member);
    };
    // The pointers taken here lead into _members, which must stay unchanged while the tab is
    // rendered.
    for (const auto& members : _members) {
        for (const auto& method : members.methods) take({&method, nullptr});
        for (const auto& property : members.properties) take({nullptr, &property});
    }

    for (const auto& member : tab)
        if (member.Info().Group.empty()) RenderMember(member, contentContainer);
    // Groups keep the order of their first member: members in groups B, A, B give the boxes B,
    // then A.
    std::vector<std::string> groups;
    for (const auto& member : tab)
        if (const auto& group = member.Info().Group;
            !group.empty() && std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
    for (const auto& group : groups) {
        auto& box = AdminUi::Column("Group_" + group, contentContainer, 8);
        AdminUi::AddStyleClass(box.GetGameObject(), "debug-option");
        auto views = std::make_shared<std::vector<std::shared_ptr<IDebugPropertyView>>>();
        // Properties are created before the methods, so that the method buttons below can capture
        // the finished views. In a box the values therefore stand above the actions, while
        // ungrouped members of a class show actions first.
        for (const auto& member : tab)
            if (member.property != nullptr && member.Info().Group == group)
                views->push_back(CreatePropertyView(*member.property, box.GetGameObject()));
        for (const auto& member : tab)
            if (member.method != nullptr && member.Info().Group == group) {
                auto view = DebugOptionView::Create(*member.method, box.GetGameObject());
                // The views belong to their elements; the group's refresh must not keep them alive.
                std::vector<std::weak_ptr<IDebugPropertyView>> weak(views->begin(), views->end());
                // After an action is clicked, the values in its box are read again, as the action
                // may have changed them. Views that are already gone are skipped.
                view->OnClicked = [weak] {
                    for (const auto& entry : weak)
                        if (auto alive = entry.lock()) alive->UpdateValue();
                };
            }
    }
    if (customSelected)
        for (const auto& custom : _customTabs)
            if (custom.Kind == current) {
                if (custom.ContentBuilder) custom.ContentBuilder(contentContainer);
                break;
            }

    // The default tab first; the others keep their order of first appearance.
    if (auto found = std::find(kinds.begin(), kinds.end(), _defaultTabKind); found != kinds.end())
        std::rotate(kinds.begin(), found, found + 1);
    // The rotation above moves just the default kind: A, B, default becomes default, A, B.
    for (const auto& kind : kinds)
        CreateTabButton(tabsContainer, kind, kind.empty() ? std::string("Default") : kind, kind == current,
                        onTabClicked);
    for (const auto& custom : _customTabs)
        CreateTabButton(tabsContainer, custom.Kind, custom.DisplayName, custom.Kind == current, onTabClicked);
}

}  // namespace Game
