#pragma once
// A label that shows the localised text of one key: put it beside a text component and give it a key.
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

#include <string>

namespace platform {
class Text;
}

namespace Hollowgate {

class LocalizedTextLabel : public platform::Component {
public:
    const std::string& LocalizationKey() const { return localizationKey; }
    void SetLocalizationKey(std::string key);
    void Refresh();

    std::string localizationKey;

protected:
    void OnEnable() override { Refresh(); }

private:
    platform::Handle<platform::Text> _label;
};

}  // namespace Hollowgate
