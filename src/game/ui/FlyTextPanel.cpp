/*
 * Shows short floating texts and recycles them through one pool per kind. A request takes a hidden
 * text or makes one from the kind's template, resets its place, scale and alpha, and starts a
 * coroutine that lifts and fades it. When the flight ends, the coroutine hides the text and puts
 * its handle into the pool of the same kind, so the kind given at the start decides both the look
 * and the way back. The pools hold handles, so a text destroyed while hidden is dropped at the
 * next take.
 */
#include "game/ui/FlyTextPanel.h"

#include "game/config/ModelUtils.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Theme.h"
#include "game/ui/UIText.h"
#include "platform/animation/Tweens.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

constexpr FlyTextType AllTypes[] = {FlyTextType::None, FlyTextType::Damage, FlyTextType::DotIgnite,
                                    FlyTextType::DotPoison, FlyTextType::Heal};

// Wide enough for a short sentence, which wraps onto a second line beyond that.
constexpr glm::vec2 TextBox{880.0f, 200.0f};

// The role is captured by value, because the returned template is stored and called long after
// this function has ended. The CanvasGroup added here is what Fly fades; a text without one would
// rise but not fade.
FlyTextPanel::Template TextOf(TextRole role) {
    return [role](GameObject& parent) -> UIText& {
        auto& text = Theme::Label("FlyText", parent, "", role);
        auto& rect = text.GetRectTransform();
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta(TextBox);
        text.SetRichText(false);
        auto& group = text.GetGameObject().AddComponent<platform::CanvasGroup>();
        group.SetBlocksRaycasts(false);
        group.SetInteractable(false);
        return text;
    };
}

const UISettings& Settings() {
    static const UISettings defaults;
    return CanvasManager::HasInstance() ? CanvasManager::Instance().UISettings() : defaults;
}

}  // namespace

FlyTextPanel& FlyTextPanel::Build(GameObject& parent) {
    auto& rect = Theme::Fill("FlyTexts", parent);
    auto& canvas = rect.GetGameObject().AddComponent<platform::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortOrder(SortOrder);
    auto& group = rect.GetGameObject().AddComponent<platform::CanvasGroup>();
    // The panel lies over other screens, so it lets touches through to what is under it.
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    auto& panel = rect.GetGameObject().AddComponent<FlyTextPanel>();
    panel.defaultPrefab = TextOf(TextRole::FlyMessage);
    panel.healPrefab = TextOf(TextRole::FlyHeal);
    panel.poisonPrefab = TextOf(TextRole::FlyPoison);
    panel.ignitePrefab = TextOf(TextRole::FlyIgnite);
    return panel;
}

void FlyTextPanel::Awake() {
    for (const auto type : AllTypes) _inactiveDict[type];
}

FlyTextType FlyTextPanel::GetDotType(DOTType type) {
    switch (type) {
        case DOTType::Default: return FlyTextType::Damage;
        case DOTType::Ignite: return FlyTextType::DotIgnite;
        case DOTType::Poison: return FlyTextType::DotPoison;
    }
    throw std::out_of_range("type");
}

std::size_t FlyTextPanel::PooledCount(FlyTextType type) const {
    // Uses find, since operator[] would insert a pool and cannot be called in a const method.
    // Handles of destroyed texts still count until Take drops them.
    const auto it = _inactiveDict.find(type);
    return it == _inactiveDict.end() ? 0 : it->second.size();
}

const FlyTextPanel::Template& FlyTextPanel::TemplateOf(FlyTextType type) const {
    switch (type) {
        case FlyTextType::None:
        case FlyTextType::Damage: return defaultPrefab;
        case FlyTextType::DotIgnite: return ignitePrefab;
        case FlyTextType::DotPoison: return poisonPrefab;
        case FlyTextType::Heal: return healPrefab;
    }
    throw std::out_of_range("type");
}

UIText& FlyTextPanel::Take(FlyTextType type) {
    auto& hidden = _inactiveDict[type];
    while (!hidden.empty()) {
        auto handle = hidden.front();
        // The handle leaves the pool before it is checked, so a flying text cannot be handed out
        // twice and dead entries are cleared on the way: [dead, A, B] returns A and leaves [B].
        hidden.erase(hidden.begin());
        if (auto* text = handle.TryGet()) {
            text->GetGameObject().SetActive(true);
            return *text;
        }
    }
    const auto& make = TemplateOf(type);
    if (!make) throw std::logic_error("FlyTextPanel: no template for the fly text");
    UIText& text = make(GetGameObject());
    // Damage numbers share the message's template but not its look: they are the big popping kind.
    if (type == FlyTextType::Damage) {
        // Done for new texts only; reused ones come from the Damage pool and already carry this
        // style.
        text.uiStyle = Theme::Style(TextRole::FlyDamage);
        text.SyncStyle();
    }
    return text;
}

void FlyTextPanel::FlyTextAsync(const std::string& text, FlyTextType type, glm::vec3 position, bool randomPos,
                                float punchSize) {
    const auto& settings = Settings();
    UIText* instance = nullptr;
    try {
        instance = &Take(type);
        glm::vec2 offset{0.0f};
        if (randomPos) {
            const int range = settings.FlyTextRandomRange;
            auto& random = Model::Utils::Random();
            const int x = random.Next(0, 2 * range);
            const int y = random.Next(0, 2 * range);
            // Subtracting the range centres the spread on the position: with a range of 30, a draw
            // of 10 gives an offset of -20.
            offset = {static_cast<float>(x - range), static_cast<float>(y - range)};
        }
        auto& rect = instance->GetRectTransform();
        rect.SetAnchoredPosition(glm::vec2(position) + offset);
        // A punch size of 0 gives scale 1; power 0.5 with size 2 gives 2. It is set on each use,
        // since a reused text keeps its last scale.
        const float scale = 1.0f + settings.FlyTextPunchPower * punchSize;
        rect.SetLocalScale(glm::vec3(scale));
        instance->SetText(text);
        // The last flight left a reused text at alpha 0, so without this it would stay invisible.
        if (auto* group = instance->GetComponent<platform::CanvasGroup>()) group->SetAlpha(1.0f);
        instance->GetGameObject().SetAsLastSibling();
    } catch (const std::exception& e) {
        platform::Log::Error("FlyTextPanel: {}", e.what());
        return;
    }
    Fly(Handle<UIText>(instance), type).Forget();
}

platform::Task<void> FlyTextPanel::Fly(Handle<UIText> instance, FlyTextType type) {
    auto* text = instance.TryGet();
    if (text == nullptr) co_return;
    auto& rect = text->GetRectTransform();
    auto* group = text->GetComponent<platform::CanvasGroup>();
    const glm::vec2 end = rect.AnchoredPosition() + glm::vec2(0.0f, RiseHeight);
    auto sequence = platform::Tweens::CreateSequence();
    // The tween callbacks hold handles instead of references, because the text may be destroyed
    // while the sequence still runs.
    const Handle<platform::RectTransform> moved(&rect);
    auto move = platform::Tweens::To([moved] { return moved ? moved->AnchoredPosition() : glm::vec2(0.0f); },
                                     [moved](const glm::vec2& value) {
                                         if (auto* live = moved.TryGet()) live->SetAnchoredPosition(value);
                                     },
                                     end, FlyTextDuration);
    sequence->Insert(0.0f, move);
    if (group != nullptr) {
        const Handle<platform::CanvasGroup> faded(group);
        auto fade = platform::Tweens::Fade([faded] { return faded ? faded->Alpha() : 0.0f; },
                                           [faded](const float& value) {
                                               if (auto* live = faded.TryGet()) live->SetAlpha(value);
                                           },
                                           0.0f, FlyTextDuration);
        sequence->Insert(0.0f, fade);
    }
    // Unscaled time keeps the texts moving while the game's time scale is zero.
    sequence->SetEase(platform::Ease::InQuint).SetUpdate(platform::TimeKind::Unscaled);
    sequence->SetLink(text->GetGameObject());
    try {
        co_await sequence->WaitForCompletion();
    } catch (const platform::OperationCanceled&) {
        // A killed flight ends here like a finished one.
    }
    // Both the text and the panel may have gone during the wait; the pool belongs to the panel, so
    // it is touched only while the panel lives.
    if (auto* live = instance.TryGet(); live != nullptr && !IsDestroyed()) {
        live->GetGameObject().SetActive(false);
        _inactiveDict[type].push_back(instance);
    }
}

}  // namespace Game
