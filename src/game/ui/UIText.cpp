/*
 * Drives labels from a text key and a shared style, and feeds inline icons to the text system. A
 * label listens for language changes only while enabled, and each route to new text ends in
 * SyncLang. Icons sit in one static map, filled by installers and read through a global resolver;
 * a count of successful installers decides when both are taken down.
 */
#include "game/ui/UIText.h"

#include "game/ui/AddressableImage.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/SpriteAtlasIndex.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TextResources.h"

#include <map>

namespace Game {

platform::Event<>& UIText::LangChanged() {
    // Built on first use, so it exists whichever label or caller asks first.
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
    // Needed beside the subscription, which hears nothing raised while the label was disabled.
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
    // Without a key, text set by code is left untouched.
    if (langKey.empty()) return;
    SetText(Hollowgate::Lang::Instance().GetString(langKey));
}

void UIText::SyncStyle() {
    if (!uiStyle) return;
    if (uiStyle->material) SetFont(uiStyle->material);
    SetColor(uiStyle->color);
    if (uiStyle->outlineWidth > 0) SetOutline(uiStyle->outlineWidth, uiStyle->outlineColor);
    const bool autoSize = uiStyle->autoSize && !disableAutoSize;
    // The current font size is the upper bound here; SyncFontSize then replaces it if the style
    // has a size for this label.
    SetAutoSize(autoSize, 12.0f, FontSize());
    SyncFontSize();
}

void UIText::SyncFontSize() {
    // sizeIndex counts from 1: with sizes {24, 32}, 2 picks 32, while 0 or 3 leaves the font size
    // as it is.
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

namespace Game {

namespace {

// The installed set, shared by every installer: a second installer leaves one copy.
std::map<std::string, std::shared_ptr<const platform::Sprite>, std::less<>>& TextIcons() {
    // The transparent comparator lets the resolver look up a string_view without building a
    // string.
    static std::map<std::string, std::shared_ptr<const platform::Sprite>, std::less<>> icons;
    return icons;
}

int& Installers() {
    static int count = 0;
    return count;
}

}  // namespace

void TextIconFallbackInstaller::Awake() {
    const std::string atlas = TextIconsAtlasAddress;
    RegisterSpriteLoader();
    try {
        // A missing atlas is thrown into the same handler as a failed parse or load, so each ends
        // in one report, with _installed still false and the count unchanged.
        if (!platform::AssetCatalogue::Exists(atlas)) throw platform::AssetError("missing");
        const auto index = platform::SpriteAtlasIndex::Parse(platform::AssetCatalogue::LoadText(atlas));
        for (const auto& sprite : index.Sprites()) {
            auto handle = platform::AssetCatalogue::LoadAssetAsync<platform::Sprite>(atlas + "[" + sprite.name + "]");
            if (auto loaded = handle.Result()) TextIcons()[sprite.name] = loaded;
        }
    } catch (...) {
        Hollowgate::Hollowgate::ReportError(GetGameObject().Name(),
                                            std::string("text icon sprite set failed to load: ") + atlas);
        return;
    }
    _installed = true;
    ++Installers();
    // The resolver captures nothing and reads the shared map, so it keeps working after the
    // installer that set it is destroyed. An unknown name yields null.
    platform::TextResources::SetSpriteResolver([](std::string_view name) -> std::shared_ptr<const platform::Sprite> {
        auto& icons = TextIcons();
        auto it = icons.find(name);
        return it != icons.end() ? it->second : nullptr;
    });
}

void TextIconFallbackInstaller::OnDestroy() {
    if (!_installed) return;
    // Only the last successful installer cleans up, and the resolver goes before the icons it
    // reads.
    if (--Installers() == 0) {
        platform::TextResources::SetSpriteResolver(nullptr);
        TextIcons().clear();
    }
}

}  // namespace Game
