#pragma once
// The ads mediation service on a desktop, where no advert network is reached. Adverts load on the next
// poll and are always ready afterwards; a show is a completed view: displayed, an impression without
// revenue, the reward for a rewarded advert, closed. A presenter, when set, stands between displayed and
// the rest, so that a screen can show a card and report whether the player watched it to the end.
// Tests can make initialisation, loading or showing fail.

#include "platform/device/AdMediationService.h"

#include <map>

namespace platform {

class DesktopAdMediation final : public AdMediationService {
public:
    struct ShowRequest {
        std::string adUnitId;
        bool rewarded = false;
        std::optional<std::string> placement;
    };
    // Called when an advert is displayed; `finish(true)` when it was watched to the end, `finish(false)`
    // when the player closed it early (no reward). The rest of the sequence follows on the next poll.
    using Presenter = std::function<void(const ShowRequest& request, std::function<void(bool watched)> finish)>;

    // Error codes of the stand-in's own failures.
    static constexpr int NotInitializedCode = 1;
    static constexpr int MissingAppKeyCode = 2;
    static constexpr int NotReadyCode = 3;

    explicit DesktopAdMediation(std::string configuredAppKey = "desktop");
    ~DesktopAdMediation() override;

    void SetMetadata(const std::string& key, const std::string& value) override;
    void SetImpressionListener(std::function<void(const AdImpression&)> listener) override;
    void Initialize(const std::string& appKey, const std::string& userId, InitSuccess onSuccess,
                    InitFailure onFailure) override;
    std::string ConfiguredAppKey() const override;
    std::unique_ptr<FullScreenAd> CreateRewarded(const std::string& adUnitId) override;
    std::unique_ptr<FullScreenAd> CreateInterstitial(const std::string& adUnitId) override;
    std::unique_ptr<BannerAd> CreateBanner(const std::string& adUnitId, AdBannerSize size,
                                           AdBannerPosition position) override;
    void LaunchTestSuite() override;
    void Poll() override;

    void SetPresenter(Presenter presenter);
    void FailInitialization(std::optional<AdError> error);
    void FailLoads(std::optional<AdError> error);
    void FailShows(std::optional<AdError> error);

    std::optional<std::string> Metadata(const std::string& key) const;
    const std::string& UserId() const;
    bool TestSuiteLaunched() const;

    struct Shared;

private:
    std::shared_ptr<Shared> _shared;
    std::string _configuredAppKey;
};

}  // namespace platform
