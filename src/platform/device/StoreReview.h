#pragma once
// The store's in-app review flow: request a flow, then launch it. Error code 0 means no error. On the
// desktop there is no store to rate in, so both steps succeed at once and nothing is shown.

#include <functional>

namespace platform {

class StoreReview {
public:
    virtual ~StoreReview() = default;
    virtual void RequestFlow(std::function<void(int errorCode)> answer) = 0;
    virtual void LaunchFlow(std::function<void(int errorCode, bool success)> answer) = 0;
};

class DesktopStoreReview final : public StoreReview {
public:
    void RequestFlow(std::function<void(int errorCode)> answer) override {
        if (answer) {
            answer(0);
        }
    }
    void LaunchFlow(std::function<void(int errorCode, bool success)> answer) override {
        if (answer) {
            answer(0, true);
        }
    }
};

}  // namespace platform
