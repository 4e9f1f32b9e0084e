#pragma once
// Builds the administrator panel's tabs from the option classes: every marked action and value of every
// marked class, sorted into tabs by its tab kind and, within a tab, ungrouped members first and then one
// box per group. Custom tabs, whose content a callback builds, follow the members' tabs.

#include "hollowgate/admin/DebugMembers.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class GameObject;
}

namespace Game {

class DebugOptionView;
class IDebugPropertyView;
class UIButton;

class DebugBoxBuilder {
public:
    struct CustomTabData {
        std::string Kind;
        std::string DisplayName;
        std::function<void(platform::GameObject&)> ContentBuilder;
    };
    // A member of a class, as the builder renders it: exactly one of the two is set.
    struct Member {
        const Hollowgate::DebugMethodInfo* method = nullptr;
        const Hollowgate::DebugPropertyInfo* property = nullptr;
        const Hollowgate::DebugMemberInfo& Info() const;
    };

    // The game's options and then the framework's.
    DebugBoxBuilder() = default;
    // A builder over the given classes, in this order.
    explicit DebugBoxBuilder(std::vector<Hollowgate::DebugClass> classes);

    void RegisterCustomTab(std::string kind, std::string displayName,
                           std::function<void(platform::GameObject&)> contentBuilder);
    void Refresh(platform::GameObject& tabsContainer, platform::GameObject& contentContainer,
                 const std::string& currentTabKind, std::function<void(const std::string&)> onTabClicked);

    const std::vector<Hollowgate::DebugClass>& AssemblyTypes();
    static std::vector<Hollowgate::DebugMethodInfo> GetDebugMethods(const Hollowgate::DebugClass& type);
    static std::vector<Hollowgate::DebugPropertyInfo> GetDebugProperties(const Hollowgate::DebugClass& type);

    static void RenderMember(const Member& member, platform::GameObject& container);
    static std::shared_ptr<IDebugPropertyView> CreatePropertyView(const Hollowgate::DebugPropertyInfo& value,
                                                                  platform::GameObject& container);
    static UIButton& CreateTabButton(platform::GameObject& container, const std::string& kind, const std::string& label,
                                     bool selected, const std::function<void(const std::string&)>& onTabClicked);

private:
    struct ClassMembers {
        std::vector<Hollowgate::DebugMethodInfo> methods;
        std::vector<Hollowgate::DebugPropertyInfo> properties;
    };

    std::vector<CustomTabData> _customTabs;
    std::string _defaultTabKind;
    std::vector<Hollowgate::DebugClass> _assemblyTypes;
    bool _typesFound = false;
    // The members of the latest refresh, which its views point into.
    std::vector<ClassMembers> _members;
};

}  // namespace Game
