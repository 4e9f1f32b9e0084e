/*
 * Builds a message dialog with up to three buttons and fills it for each use. Build makes the
 * objects once and keeps handles to the labels and buttons; Assign then sets the texts and
 * decides, by which callbacks it is given, which buttons are visible and what they do. It can be
 * called again on the same dialog.
 */
#include "game/screens/app/AlertDialog.h"

#include "game/ui/DialogAnimator.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"

namespace Game {

using platform::GameObject;
using platform::Handle;

// With isGreenNo the colours swap: No gets the Confirm look and Yes the Danger look, for questions
// where refusing is the choice to favour.
AlertDialog& AlertDialog::Build(GameObject& parent, bool isGreenNo) {
    auto& root = Theme::Fill(isGreenNo ? "GreenNoAlertDialog" : "AlertDialog", parent);
    auto& dialog = root.GetGameObject().AddComponent<AlertDialog>();
    dialog.ShowBackground = true;
    dialog.ShowNextSibling = true;
    root.GetGameObject().AddComponent<DialogAnimator>();

    // A panel in the middle of the screen that grows with its message.
    auto& panel = Theme::DialogPanel(root.GetGameObject(), 936);

    auto& title = Theme::Title("Title", panel.GetGameObject(), "");
    auto& well = Theme::Panel("Message", panel.GetGameObject(), PanelKind::Well);
    Theme::Column(well.GetGameObject(), 0, {Theme::Inset, Theme::Inset, Theme::Inset, Theme::Inset});
    Theme::Size(well.GetGameObject(), 0, 216);
    auto& body = Theme::Label("Body", well.GetGameObject(), "", TextRole::Body);

    auto& buttons = Theme::Rect("Buttons", panel.GetGameObject());
    // The visible buttons share the full width, whether one or more are shown.
    Theme::Row(buttons.GetGameObject(), Theme::Gap).SetChildForceExpandWidth(true);
    Theme::Size(buttons.GetGameObject(), 0, Theme::ButtonHeight);
    auto& no = Theme::Button("NoButton", buttons.GetGameObject(), isGreenNo ? ButtonKind::Confirm : ButtonKind::Danger,
                             "lb_no");
    auto& yes = Theme::Button("YesButton", buttons.GetGameObject(),
                              isGreenNo ? ButtonKind::Danger : ButtonKind::Confirm, "lb_yes");
    auto& close = Theme::Button("CloseButton", buttons.GetGameObject(), ButtonKind::Main, "lb_ok");

    dialog.m_HeaderLabel = Handle<UIText>(&title);
    dialog.m_BodyLabel = Handle<UIText>(&body);
    dialog.m_NoButton = Handle<UIButton>(&no);
    dialog.m_YesButton = Handle<UIButton>(&yes);
    dialog.m_CloseButton = Handle<UIButton>(&close);
    return dialog;
}

void AlertDialog::Assign(const std::string& header, const std::string& body, std::function<void()> onClose,
                         std::function<void()> onNo, std::function<void()> onYes) {
    if (auto* label = m_HeaderLabel.TryGet()) {
        label->SetText(header);
        // A question without a header goes without the empty ribbon over it.
        if (auto* ribbon = label->GetGameObject().Parent()) ribbon->SetActive(!header.empty());
    }
    if (auto* label = m_BodyLabel.TryGet()) label->SetText(body);
    // The id is a reference to the dialog's own field, so each button remembers its current
    // handler between calls. An empty action hides the button and leaves the rest untouched.
    const auto wire = [](UIButton* button, std::uint64_t& id, std::function<void()> action) {
        if (button == nullptr) return;
        button->GetGameObject().SetActive(static_cast<bool>(action));
        if (!action) return;
        // The handler of the previous use is taken off first; otherwise one click would run the
        // old action as well as the new one.
        button->Clicked().Remove(id);
        id = button->Clicked().Add(*button, std::move(action));
    };
    wire(m_CloseButton.TryGet(), _closeId, std::move(onClose));
    wire(m_NoButton.TryGet(), _noId, std::move(onNo));
    wire(m_YesButton.TryGet(), _yesId, std::move(onYes));
}

}  // namespace Game
