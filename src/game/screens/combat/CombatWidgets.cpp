#include "game/screens/combat/CombatWidgets.h"

#include "game/app/AdsHelper.h"
#include "game/combat/effects/EffectDesc.h"
#include "game/config/VOCost.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "hollowgate/lang/Lang.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"

#include <fmt/format.h>

namespace Game::CombatWidgets {

using platform::GameObject;
using platform::Handle;

AdsButton& BuildAdsButton(const std::string& name, GameObject& parent, const std::string& key, float width) {
    auto& button = Theme::Button(name, parent, ButtonKind::Advert, "", width);
    auto& ads = button.GetGameObject().AddComponent<AdsButton>();
    ads.m_Button = Handle<UIButton>(&button);
    // The watch face: the video mark beside the label.
    auto& watch = Theme::Fill("WatchAds", button.GetGameObject());
    watch.SetOffsetMin({Theme::Gap, Theme::PressSink + 4});
    watch.SetOffsetMax({-Theme::Gap, -4});
    Theme::Row(watch.GetGameObject(), Theme::Step);
    Theme::Icon("Video", watch.GetGameObject(),
                AddressableImage::GetAtlasedSpritePath("Combat/HudIcons/HudIcons", "video"), 72);
    if (auto* old = button.Label()) platform::Object::Destroy(old->GetGameObject());
    auto& label = Theme::Label("Label", watch.GetGameObject(), key, TextRole::Button);
    label.SetAutoSize(true, 28, Theme::ButtonTextSize);
    Theme::Size(label.GetGameObject(), 0, 96).SetFlexibleWidth(1);
    button.SetLabel(&label);
    ads.m_WatchAdsPanel = Handle<platform::RectTransform>(&watch);
    auto& free = Theme::Fill("FreeAds", button.GetGameObject());
    auto& freeLabel = Theme::Label("Label", free.GetGameObject(), "", TextRole::Button);
    ads.m_FreeAdsPanel = Handle<platform::RectTransform>(&free);
    ads.m_FreeAdsLabel = Handle<UIText>(&freeLabel);
    free.GetGameObject().SetActive(false);
    return ads;
}

CostCell BuildCostCell(const std::string& name, GameObject& parent, float size) {
    CostCell cell;
    auto& tile = Theme::Cell(name, parent);
    Theme::Size(tile.GetGameObject(), size, size);
    tile.GetRectTransform().SetSizeDelta({size, size});
    cell.root = &tile.GetGameObject();
    auto& icon = Theme::Icon("Icon", tile.GetGameObject(), "", size * 0.62f);
    icon.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    icon.GetRectTransform().SetAnchoredPosition({0, size * 0.08f});
    cell.icon = &icon;
    auto& count = Theme::Label("Count", tile.GetGameObject(), "", TextRole::Value);
    count.GetRectTransform().SetAnchors({0, 0}, {1, 0});
    count.GetRectTransform().SetPivot({0.5f, 0});
    count.GetRectTransform().SetSizeDelta({-12, size * 0.34f});
    count.GetRectTransform().SetAnchoredPosition({0, 4});
    count.SetColor(Theme::TextColor);
    count.SetAutoSize(true, 24, Theme::HeadingSize);
    cell.count = &count;
    return cell;
}

void AssignCostCell(const CostCell& cell, const VOCost& cost) {
    if (cell.icon != nullptr) cell.icon->Load(VOCost::GetIconPath(cost.Kind));
    if (cell.count != nullptr) cell.count->SetText(fmt::format("{}", cost.Count()));
}

std::string ValueString(const std::string& value, std::optional<glm::vec4> valueColor) {
    return valueColor ? UIHelper::GetColoredString(value, *valueColor) : value;
}

std::string EffectText(const EffectDesc& desc, std::optional<glm::vec4> valueColor) {
    std::vector<std::pair<std::string, std::string>> values;
    if (desc.Values)
        for (std::size_t i = 0; i < desc.Values->size(); ++i)
            values.emplace_back(fmt::format("__VALUE{}__", i + 1), ValueString((*desc.Values)[i], valueColor));
    auto text = Hollowgate::Lang::Instance().getReplaceString(desc.Kind + "_desc", values);
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"%%", "%"}, {"%</color>%", "</color>%"}})
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    return text;
}

}  // namespace Game::CombatWidgets
