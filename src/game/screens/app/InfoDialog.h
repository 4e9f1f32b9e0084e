/*
 * Declares the three nested parts of the page and the plain data that feeds them.
 * InfoDialog::GetGroupDatas produces the list of InfoGroupData, and Assign on each level passes
 * the data on to the level below. Each part is made by its static Build, which sets the public
 * handles that Assign then fills.
 */
#pragma once
// The help page of a topic: groups of items, each item an optional icon and a text, all read from one
// localised text per topic, in which a group marker starts a group and an icon marker an item.

#include "game/ui/BaseDialog.h"
#include "platform/ui/UIBehaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class ScrollRect;
}

namespace Game {

class AddressableImage;
class InfoItem;
class UIButton;
class UIText;

using InfoItemTemplate = std::function<InfoItem&(platform::GameObject&)>;

struct InfoItemData {
    std::string Desc;
    // Path of the sprite in its atlas; empty for an item without a picture.
    std::string Icon;
};

struct InfoGroupData {
    std::string GroupType;
    std::vector<InfoItemData> Items;
    // Builds one row of this group. When it is empty, InfoGroup::Assign sets the title and leaves
    // the rows alone.
    InfoItemTemplate ItemPrototype;
};

class InfoItem : public platform::UIBehaviour {
public:
    platform::Handle<UIText> m_DescText;
    platform::Handle<AddressableImage> m_Icon;
    platform::Handle<platform::GameObject> m_IconLabel;

    const InfoItemData& Data() const { return _data; }
    static InfoItem& Build(platform::GameObject& parent);
    void Assign(const InfoItemData& data);

private:
    InfoItemData _data;
};

class InfoGroup : public platform::UIBehaviour {
public:
    platform::Handle<UIText> m_TitleText;
    platform::Handle<platform::GameObject> m_ItemContainer;

    const InfoGroupData& Data() const { return _data; }
    const std::vector<platform::Handle<InfoItem>>& Items() const { return _itemList; }
    static InfoGroup& Build(platform::GameObject& parent);
    void Assign(const InfoGroupData& data);

private:
    std::vector<platform::Handle<InfoItem>> _itemList;
    // True once the item pool is prepared, which waits for the first Assign that finds the
    // container.
    bool _inited = false;
    InfoGroupData _data;
};

class InfoDialog : public BaseDialog {
public:
    // Ties a group type to the builder of its rows. A type may be listed once at most, and
    // "default" has to be present for types without an entry.
    struct GroupSettings {
        std::string GroupType;
        InfoItemTemplate ItemPrototype;
    };
    static constexpr const char* Group_Default = "default";
    static constexpr const char* ItemsAtlas = "Icons/InfoItems/info_items";

    platform::Handle<UIButton> m_BackButton;
    platform::Handle<UIButton> m_CloseButton;
    platform::Handle<UIButton> m_BgCloseButton;
    platform::Handle<UIText> m_TitleText;
    platform::Handle<platform::ScrollRect> m_ScrollRect;
    std::function<InfoGroup&(platform::GameObject&)> m_GroupPrototype;
    std::vector<GroupSettings> m_GroupSettings;

    platform::GameObject* GroupContainer() const;
    const std::vector<platform::Handle<InfoGroup>>& Groups() const { return _groupList; }
    const std::string& Type() const { return _type; }

    static InfoDialog& Build(platform::GameObject& parent);
    void Assign(const std::string& type, bool showBack);
    const GroupSettings& GetGroupSettings(const std::string& groupType) const;
    std::vector<InfoGroupData> GetGroupDatas() const;

protected:
    void OnDestroy() override;

private:
    void Wake();

    std::vector<platform::Handle<InfoGroup>> _groupList;
    // Topic of the latest Assign and the last part of the content key.
    std::string _type;
    // Each button with the id of its click listener, needed to remove that listener again.
    std::vector<std::pair<platform::Handle<UIButton>, std::uint64_t>> _listeners;
};

}  // namespace Game
