#include "hollowgate/lang/LocalizedTextLabel.h"

#include "hollowgate/lang/Lang.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace Hollowgate {

void LocalizedTextLabel::SetLocalizationKey(std::string key) {
    localizationKey = std::move(key);
    Refresh();
}

void LocalizedTextLabel::Refresh() {
    if (!_label) _label = platform::Handle<platform::Text>(GetComponent<platform::Text>());
    auto* label = _label.TryGet();
    if (label == nullptr) return;
    if (localizationKey.empty()) {
        label->SetText("<no key>");
        return;
    }
    auto text = Lang::Instance().GetString(localizationKey);
    label->SetText(text.empty() ? "#" + localizationKey : std::move(text));
}

}  // namespace Hollowgate
