#pragma once
// The game's label. Given a text key it shows that key's text in the player's language and follows a
// change of language, also catching up when it is shown again after being hidden; without a key its
// text is set by code. A shared style sets its font, colour, size and auto-sizing.

#include "platform/core/Event.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

struct UITextStyle {
    std::shared_ptr<const platform::Font> material;
    glm::vec4 color{1.0f};
    std::vector<int> sizes;
    bool autoSize = false;
    float outlineWidth = 0.0f;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
};

class UIText : public platform::Text {
public:
    std::string langKey;
    std::shared_ptr<const UITextStyle> uiStyle;
    bool disableAutoSize = false;
    int sizeIndex = 0;

    // Raised after the player changed the language.
    static platform::Event<>& LangChanged();
    static void InvokeLangChanged() { LangChanged().Raise(); }

    void SyncStyle();
    void SyncLang();
    // Sets the key and shows its text at once.
    void SetLangKey(std::string key);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SyncFontSize();
    platform::Subscription _langSubscription;
};

// Shows the application's version and build.
class AppVersionLabel : public platform::Component {
public:
    platform::Handle<platform::Text> m_Label;
    void Refresh();

protected:
    void Start() override { Refresh(); }
};

}  // namespace Game

namespace Game {

// Makes the small pictures that texts show inline ("icon_gold_coin") available to every label, from the
// text-icon atlas.
class TextIconFallbackInstaller : public platform::Component {
public:
    static constexpr const char* TextIconsFolderAddress = "Assets/2D/TextIcons";
    static constexpr const char* TextIconsAtlasAddress = "Assets/2D/TextIcons/TextIcons.spriteatlasv2";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _installed = false;
};

}  // namespace Game
