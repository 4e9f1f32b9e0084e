#include "game/ui/UIText.h"

#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"

namespace Game {

platform::Event<>& UIText::LangChanged() {
    static platform::Event<> event;
    return event;
}

void UIText::Awake() {
    Text::Awake();
    SyncStyle();
}

void UIText::OnEnable() {
    Text::OnEnable();
    _langSubscription = LangChanged().Subscribe(*this, [this] { SyncLang(); });
    SyncLang();
}

void UIText::OnDisable() {
    _langSubscription.Reset();
    Text::OnDisable();
}

void UIText::SetLangKey(std::string key) {
    langKey = std::move(key);
    SyncLang();
}

void UIText::SyncLang() {
    if (langKey.empty()) return;
    SetText(Hollowgate::Lang::Instance().GetString(langKey));
}

void UIText::SyncStyle() {
    if (!uiStyle) return;
    if (uiStyle->material) SetFont(uiStyle->material);
    SetColor(uiStyle->color);
    if (uiStyle->outlineWidth > 0) SetOutline(uiStyle->outlineWidth, uiStyle->outlineColor);
    const bool autoSize = uiStyle->autoSize && !disableAutoSize;
    SetAutoSize(autoSize, 12.0f, FontSize());
    SyncFontSize();
}

void UIText::SyncFontSize() {
    if (!uiStyle || sizeIndex < 1 || sizeIndex > static_cast<int>(uiStyle->sizes.size())) return;
    const auto size = static_cast<float>(uiStyle->sizes[static_cast<std::size_t>(sizeIndex - 1)]);
    SetFontSize(size);
    const bool keepAutoOff = !uiStyle->autoSize && disableAutoSize;
    if (!keepAutoOff) SetAutoSize(AutoSize(), 12.0f, size);
}

void AppVersionLabel::Refresh() {
    auto* label = m_Label.TryGet();
    if (label == nullptr) return;
    std::string build;
    if (Hollowgate::Hollowgate::Instance() != nullptr) build = Hollowgate::Hollowgate::ApplicationBuildNumber();
    label->SetText("v." + Hollowgate::Hollowgate::ApplicationVersion() + "." + build);
}

}  // namespace Game
