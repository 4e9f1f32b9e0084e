#pragma once
// The game's message box: a title on a ribbon, a message, and up to three buttons (close, no, yes),
// each shown only when it has an action. It keeps the screen below it visible behind the dim layer.

#include "game/ui/BaseDialog.h"

#include <functional>
#include <string>

namespace Game {

class UIButton;
class UIText;

class AlertDialog : public BaseDialog {
public:
    platform::Handle<UIButton> m_CloseButton;
    platform::Handle<UIButton> m_NoButton;
    platform::Handle<UIButton> m_YesButton;
    platform::Handle<UIText> m_HeaderLabel;
    platform::Handle<UIText> m_BodyLabel;

    // Builds the view under the dialog container; the green-No form makes "no" the safe, green choice.
    static AlertDialog& Build(platform::GameObject& parent, bool isGreenNo);

    void Assign(const std::string& header, const std::string& body, std::function<void()> onClose,
                std::function<void()> onNo, std::function<void()> onYes);

private:
    std::uint64_t _closeId = 0;
    std::uint64_t _noId = 0;
    std::uint64_t _yesId = 0;
};

}  // namespace Game
