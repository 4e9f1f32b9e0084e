#pragma once
// Shows one dialog of a kind at a time: data that arrives while such a dialog is open waits its turn and
// is shown when the open one closes.

#include "game/ui/BaseDialog.h"

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>

namespace Game {

template <typename TData, typename TDialog>
class DialogQueue {
public:
    DialogQueue(std::function<TDialog*()> findDialog, std::function<TDialog*(const TData&)> showDialog)
        : _findDialog(std::move(findDialog)), _showDialog(std::move(showDialog)) {
        if (!_findDialog) throw std::invalid_argument("findDialog");
        if (!_showDialog) throw std::invalid_argument("showDialog");
    }

    void ShowOrQueue(std::shared_ptr<TData> data) {
        if (!data) throw std::invalid_argument("data");
        _queue.push_back(std::move(data));
        if (_findDialog() == nullptr) TryShowNext();
    }

    void TryShowNext() {
        if (_queue.empty()) return;
        auto data = std::move(_queue.front());
        _queue.pop_front();
        TDialog* dialog = _showDialog(*data);
        if (dialog == nullptr) throw std::logic_error("Show dialog returned null.");
        auto id = std::make_shared<std::uint64_t>(0);
        *id = dialog->OnClose.Add([this, dialog, id] {
            dialog->OnClose.Remove(*id);
            TryShowNext();
        });
    }

    void Clear() { _queue.clear(); }

private:
    std::function<TDialog*()> _findDialog;
    std::function<TDialog*(const TData&)> _showDialog;
    std::deque<std::shared_ptr<TData>> _queue;
};

}  // namespace Game
