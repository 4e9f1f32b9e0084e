#include "game/screens/shop/ShopMediator.h"

#include "game/config/Conf.h"
#include "game/config/ConfUtils.h"
#include "game/config/VOCost.h"
#include "game/state/UserEnv.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace Game {

namespace {

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

CostList NonUpgradableSpells() {
    CostList spells;
    for (const auto& [kind, count] : Conf::GetNonUpgradableCombatPlayerSpells())
        spells.push_back(std::make_shared<VOCost>(kind, count));
    return spells;
}

void Append(CostList& result, CostList& exclude, const CostList& prizes) {
    for (const auto& prize : prizes) {
        result.push_back(prize);
        exclude.push_back(prize);
    }
}

}  // namespace

CostList ShopMediator::UnpackAndAddRewards(const CostList& rewards, bool analyzeUser, bool onlyUnpacking) {
    CostList result;
    CostList exclude = NonUpgradableSpells();
    int iteration = -1;
    for (const auto& reward : rewards) {
        ++iteration;
        if (!reward) continue;
        const std::string& kind = reward->Kind;
        if (StartsWith(kind, VOCost::equip_random)) {
            for (int i = 0; i < reward->Count(); ++i) {
                const auto [_, prizes] =
                    Conf::GetRandomPrize(std::make_shared<VORangeCost>(kind, 1, 1), &exclude, nullptr, false);
                Append(result, exclude, prizes);
            }
        } else if (StartsWith(kind, "hero_card_random")) {
            const auto packed = std::make_shared<VORangeCost>(kind, reward->Count(), reward->Count());
            // When every candidate is excluded a repeat is better than nothing.
            const Conf::CostListFactory onEmpty = [iteration, kind, packed, analyzeUser] {
                platform::Log::Warning("onEmptyList, iteration: {}, {}", iteration, kind);
                const CostList spells = NonUpgradableSpells();
                return Conf::GetRandomPrize(packed, &spells, nullptr, analyzeUser).second;
            };
            Append(result, exclude, Conf::GetRandomPrize(packed, &exclude, onEmpty, analyzeUser).second);
        } else if (StartsWith(kind, "card_random")) {
            // The tables draw no spell cards; the entry goes on as it stands, and the fault is reported.
            Hollowgate::Hollowgate::ReportError(
                "ShopMediator", fmt::format("UnpackAndAddRewards: no draw for '{}', given as is", kind));
            result.push_back(reward);
        } else {
            result.push_back(reward);
        }
    }
    if (!onlyUnpacking) UserEnv::Instance().GiveRewards(ConfUtils::Random(), result);
    return result;
}

CostList ShopMediator::UnpackAndAddRewards(const CostPtr& reward, bool analyzeUser, bool onlyUnpacking) {
    return UnpackAndAddRewards(CostList{reward}, analyzeUser, onlyUnpacking);
}

}  // namespace Game
