// Deep links of the framework's form, user-event batches, sign-in prefixes and the network watcher.
#include "hollowgate/FrameworkTest.h"
#include "hollowgate/core/NetworkConnectionChecker.h"
#include "hollowgate/server/DeepLinkHandler.h"
#include "hollowgate/server/UserEventsSystem.h"
#include "hollowgate/social/SocialManager.h"
#include "platform/net/NetworkReachability.h"

using namespace Hollowgate;

namespace {

TEST(DeepLinkTest, OnlyTheFrameworksLinksNameADeepLink) {
    // The marker matches in either case and under both schemes shown, but the host has to be
    // exactly that word, so HGLINK.example gives nothing. A later slash stays in the id while the
    // text after it is dropped: ABC123/x yields "ABC123/". An empty id gives nullopt, not an empty
    // string.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"embervale://hglink/ABC123", "ABC123"},
        {"https://hglink/ABC123/x", "ABC123/"},
        {"embervale://HGLINK/ABC", "ABC"},
        {"embervale://hglink/", std::nullopt},
        {"embervale://HGLINK.example/ABC", std::nullopt},
        {"hglink/ABC", std::nullopt},
        {"not a link", std::nullopt},
    };
    for (const auto& [link, id] : cases) EXPECT_EQ(DeepLinkHandler::EnsureHollowgateDeepLink(link), id) << link;
}

class FrameworkPiecesTest : public hollowgate_tests::FrameworkTest {};

TEST_F(FrameworkPiecesTest, BatchesWaitForAHandlerAndOnlyCarriedOutEventsAreReported) {
    UserEventsSystem events;
    events.AddUserEvents({UserEvent{"1", "a", "", false, false}, UserEvent{"2", "b", "", false, false}});
    // An empty list adds no batch, so the count below stays at one.
    events.AddUserEvents({});
    EXPECT_EQ(events.PendingBatches(), 1u);
    std::vector<std::size_t> batches;
    events.ProcessEvents([&batches](const std::vector<UserEvent>& batch) {
        batches.push_back(batch.size());
        // Answering false for both events does not put the batch back: the queue is empty
        // afterwards.
        return std::vector<bool>(batch.size(), false);
    });
    EXPECT_EQ(batches, std::vector<std::size_t>{2});
    EXPECT_EQ(events.PendingBatches(), 0u);
    // No handler is passed here; the one given to ProcessEvents stays in place and receives the
    // single event as a batch of one.
    events.ProcessEvent(UserEvent{"3", "c", "", true, false});
    EXPECT_EQ(batches, (std::vector<std::size_t>{2, 1}));
}

TEST_F(FrameworkPiecesTest, SocialIdsCarryTheirPlatformsPrefix) {
    auto settings = HollowgateSettings::Parse("{}", {}, {});
    settings.platform = "RuStore";
    HollowgateSettings::Override(settings);
    HGSocial::SocialManager::_SetSocialId(std::string("123"), nullptr, nullptr);
    EXPECT_EQ(HGSocial::SocialManager::SocialIdWithPrefix(), "vk_123");
    EXPECT_EQ(HGSocial::SocialManager::SocialPlatform(), "VK");
    // Starts as true so that the false expected below has to come from the callback, which must
    // therefore run before the call returns.
    bool changed = true;
    HGSocial::SocialManager::_SetSocialId(std::string("123"), nullptr,
                                          [&changed](bool c, const auto&) { changed = c; });
    EXPECT_FALSE(changed);
}

TEST_F(FrameworkPiecesTest, TheNetworkWatcherAnnouncesEachChangeOnceAtItsNextCheck) {
    platform::NetworkReachability::SetOverride(true);
    auto& object = platform::GameObject::Create("NetworkConnectionChecker");
    auto& checker = object.AddComponent<NetworkConnectionChecker>();
    // With a check every 5 seconds, 2 seconds down and then 4 seconds up span the first check
    // while the network is up. The following 6 seconds down span the next check, which raises both
    // events, the general one first.
    checker.SetInterval(5);
    checker.Activate();
    std::vector<std::string> seen;
    auto changed = checker.ConnectionStatusChanged.Subscribe(
        [&seen](bool up) { seen.push_back(up ? "changed up" : "changed down"); });
    auto lost = checker.ConnectionLost.Subscribe([&seen] { seen.push_back("lost"); });
    RunFrames(1);
    platform::NetworkReachability::SetOverride(false);
    RunFrames(20, 0.1);
    platform::NetworkReachability::SetOverride(true);  // back before the check: nothing to tell
    RunFrames(40, 0.1);
    EXPECT_TRUE(seen.empty());
    platform::NetworkReachability::SetOverride(false);
    RunFrames(60, 0.1);
    EXPECT_EQ(seen, (std::vector<std::string>{"changed down", "lost"}));
    platform::NetworkReachability::SetOverride(std::nullopt);
}

}  // namespace
