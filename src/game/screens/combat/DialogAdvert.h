#pragma once
// A rewarded advert watched for an offer of an open run dialog: a mastery reroll, the shop's coins or new
// goods, a resurrection. While the advert is out the dialog takes no answer, so its reward always finds
// the offer it was watched for still standing. The reward is granted only while that dialog is open: when
// the scene has closed it meanwhile, the run it belonged to is gone and nothing is granted.

#include <functional>
#include <memory>
#include <string>

namespace Game {

class BaseDialog;

class DialogAdvert {
public:
    // Starts the advert for the dialog unless one is already out.
    void Show(BaseDialog& dialog, const std::string& placement, std::function<void()> onReward);
    // An advert is out: the dialog's answers wait.
    bool IsOut() const { return _out && *_out; }

private:
    std::shared_ptr<bool> _out = std::make_shared<bool>(false);
};

}  // namespace Game
