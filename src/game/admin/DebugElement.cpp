/*
 * Shows or hides an object by switching it active whenever the cheat switch or the admin features
 * change. Awake only subscribes; the state is first applied by an event or a direct Refresh call.
 */
#include "game/admin/DebugElement.h"

#include "game/admin/AdminService.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace Game {

bool DebugElement::IsShowCheats() {
    return AdminService::IsEnabled() && Hollowgate::Hollowgate::IsAdmin() && _isShowCheats;
}

void DebugElement::SetIsShowCheats(bool show) {
    _isShowCheats = show;
    ShowCheatsChanged().Raise();
}

platform::Event<>& DebugElement::ShowCheatsChanged() {
    static platform::Event<> event;
    return event;
}

void DebugElement::Awake() {
    _showCheatsId = ShowCheatsChanged().Add(*this, [this] { Refresh(); });
    _featuresId = AdminService::EvAdminFeaturesChanged().Add(*this, [this](bool) { Refresh(); });
}

// Unsubscribes here and not on hiding, so a hidden element still hears the event that shows it
// again.
void DebugElement::OnDestroy() {
    ShowCheatsChanged().Remove(_showCheatsId);
    AdminService::EvAdminFeaturesChanged().Remove(_featuresId);
}

void DebugElement::Refresh() {
    if (Hollowgate::Hollowgate::IsAdmin())
        platform::Log::Info("(adm) [debugelement] Refresh: {0}", AdminService::IsEnabled() ? "True" : "False");
    GetGameObject().SetActive(IsShowCheats());
}

}  // namespace Game
