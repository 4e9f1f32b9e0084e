/*
 * Builds a row of two star icons with a decoration, and redraws it from a single star number.
 * UIHelper::CalcStars splits that number into a tier and a count: the tier picks the picture and
 * scale, the count how many icons show. Build must come first, as RefreshStars only fills the
 * icons it made.
 */
#include "game/ui/StarsPanel.h"

#include "game/ui/AddressableImage.h"
#include "game/ui/Theme.h"
#include "game/ui/UIHelper.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <array>

namespace Game {

namespace {

// The rarity texts of the tiers, as the star pictures are named.
constexpr std::array<const char*, 5> RarityText = {"common", "rare", "epic", "legend", "ancient"};
// An index into RarityText, so "legend" and "ancient" both count as legendary.
constexpr int LegendTier = 3;

}  // namespace

StarsPanel& StarsPanel::Build(platform::GameObject& parent, float starSize) {
    auto& rect = Theme::Rect("Stars", parent);
    rect.SetSizeDelta({starSize * 2 + Theme::Step, starSize});
    auto& panel = rect.GetGameObject().AddComponent<StarsPanel>();
    auto& decor = Theme::Badge("LegendDecor", rect.GetGameObject(), "", Theme::RarityColor(3));
    decor.GetRectTransform().SetSizeDelta({starSize * 2 + Theme::Gap, starSize * 0.6f});
    panel.legendStarsDecor = platform::Handle<platform::GameObject>(&decor.GetGameObject());
    auto& row = Theme::Fill("Row", rect.GetGameObject());
    Theme::Row(row.GetGameObject(), Theme::Step);
    panel.starsContainer = platform::Handle<platform::GameObject>(&row.GetGameObject());
    for (int i = 0; i < 2; ++i) panel.stars.emplace_back(&Theme::Icon("Star", row.GetGameObject(), "", starSize));
    return panel;
}

void StarsPanel::RefreshStars(int starsCount) {
    const auto [tier, count] = UIHelper::CalcStars(starsCount);
    // No tier falls back to "common", and a tier past the table uses its last entry, so the lookup
    // stays in range.
    const int rarity = std::clamp(tier.value_or(0), 0, static_cast<int>(RarityText.size()) - 1);
    const bool legendary = tier.has_value() && *tier >= LegendTier;
    const float scale = legendary ? legendStarScale : defaultStarScale;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        auto* star = stars[i].TryGet();
        if (star == nullptr) continue;
        const bool shown = static_cast<int>(i) < count;
        star->GetGameObject().SetActive(shown);
        // A hidden star loads no picture; it gets one when it is next shown.
        if (!shown) continue;
        star->GetTransform().SetLocalScale(glm::vec3(scale));
        star->Load(UIHelper::GetStarIconPath(RarityText[static_cast<std::size_t>(rarity)]));
    }
    if (auto* decor = legendStarsDecor.TryGet()) {
        decor->SetActive(legendary);
        // Only the width changes, by whether the raw star number is odd: with the default scales,
        // 7 gives 1.0 and 8 gives 1.125.
        decor->GetTransform().SetLocalScale({starsCount % 2 == 1 ? defaultStarScale : legendStarScale, 1, 1});
    }
}

}  // namespace Game
