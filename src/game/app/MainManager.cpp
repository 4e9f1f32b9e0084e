/*
 * Runs scene switches as a queue of coroutines and prepares the effects of the scene that comes
 * next. ChangeScene waits for its predecessor, hands the work to RunChange and, on failure, puts
 * the message on the loading screen before passing the error on. PrewarmCombatScene gathers
 * effects from the loaded scenes and from hidden copies of the templates that GetPrewarmTemplates
 * lists, then has the warm-up handler play them through. The switches share the record of the
 * current scene, the last task in the queue and the count of pending switches.
 */
#include "game/app/MainManager.h"

#include "game/app/Loader.h"
#include "game/combat/board/CombatTemplates.h"
#include "game/combat/skills/AbstractSkill.h"
#include "game/combat/units/UnitFigure.h"
#include "game/combat/vfx/UnitVFXPrefabs.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/Conf.h"
#include "game/config/LevelRecords.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/ui/CanvasManager.h"
#include "platform/core/Log.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

#include <set>

namespace Game {

// None has no scene of its own, so it throws just as an unknown value does.
const char* MainManager::SceneName(SceneVariance scene) {
    switch (scene) {
        case SceneVariance::Castle: return "Castle";
        case SceneVariance::Combat: return "Combat";
        case SceneVariance::None: break;
    }
    throw ArgumentOutOfRangeError("sceneVariance", "");
}

platform::Task<void> MainManager::ChangeScene(SceneVariance target, std::shared_ptr<ISceneArgs> args) {
    // One switch at a time: this one starts once the one asked for before it has ended, however it ended.
    platform::Task<void> previous = _lastChange;
    // This task is the switch's place in the queue. It is published before the first co_await, so
    // a request that arrives during the wait lines up behind this switch and not beside it.
    platform::TaskCompletionSource<void> done;
    _lastChange = done.GetTask();
    ++_pending;
    // The awaited task is completed with a plain result even after a failure, so an earlier
    // switch's error is not thrown into this one.
    if (previous.IsValid() && !previous.IsCompleted()) co_await previous;

    // The error is set aside so that the count and the queue move on either way; without SetResult
    // the next switch would wait forever.
    std::exception_ptr failure;
    try {
        co_await RunChange(target, std::move(args));
    } catch (...) {
        failure = std::current_exception();
    }
    // Waiting switches have already counted themselves, so IsChanging stays true while one is left
    // in the queue.
    --_pending;
    done.SetResult();
    if (!failure) co_return;

    // The loading screen stays up; it tells the player what went wrong instead of standing mute.
    std::string message = "Scene change failed";
    // Rethrowing is how the text is got out of the exception pointer; an error that is not a
    // std::exception leaves the general message.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
    }
    if (Loader::HasInstance()) {
        Loader::Instance().SetText(message);
        Loader::Instance().SetProgress(0.0f);
    }
    // Whoever awaits the switch receives the error as well.
    std::rethrow_exception(failure);
}

// An exception at any step skips the rest, Hide included, which is why ChangeScene can still find
// the loading screen to write on.
platform::Task<void> MainManager::RunChange(SceneVariance target, std::shared_ptr<ISceneArgs> args) {
    co_await Loader::Show();
    if (CanvasManager::HasInstance()) CanvasManager::CloseAllDialogs();

    // The old scene goes before the new one is loaded, so the two main scenes are not held
    // together.
    switch (_currentScene) {
        case SceneVariance::None: break;
        case SceneVariance::Castle: co_await Loader::UnloadCastle(); break;
        case SceneVariance::Combat: co_await Loader::UnloadCombat(); break;
        default:
            throw ArgumentOutOfRangeError("sceneVariance",
                                          fmt::format("Unknown scene {}", static_cast<std::int32_t>(target)));
    }
    // Recorded only after the unload, so a failed unload leaves the old scene on record.
    _currentScene = target;

    IMainSceneComponent* component = nullptr;
    switch (target) {
        // A switch to None ends with the old scene unloaded and the loading screen still up.
        case SceneVariance::None: co_return;
        case SceneVariance::Castle: component = co_await Loader::LoadCastle(); break;
        case SceneVariance::Combat: component = co_await Loader::LoadCombat(); break;
        default: throw std::out_of_range("Specified argument was out of the range of valid values.");
    }
    // The arguments are passed on without a move, because Play needs them again.
    co_await component->Init(args);
    co_await Loader::PrewarmShaders(_currentScene);
    co_await Loader::Hide();
    // Play is started but not awaited, so the switch counts as ended while the scene is already
    // playing.
    component->Play(args).Forget();
}

// The list may name a template more than once, for instance an enemy found in several levels;
// MakeTemplateObjects drops the repeats.
std::vector<MainManager::SceneTemplate> MainManager::GetPrewarmTemplates(SceneVariance scene) {
    std::vector<SceneTemplate> list;
    if (scene == SceneVariance::None || !CombatEnv::HasInstance()) return list;
    auto& env = CombatEnv::Instance();
    const auto& templates = env.CombatTemplates();
    const auto addUnit = [&](const std::string& kind, bool withSkills) {
        const auto* entry = templates.GetUnitTemplates(kind);
        if (entry == nullptr) return;
        if (entry->UnitTemplate) list.push_back({.unit = entry->UnitTemplate, .skill = {}, .item = {}});
        if (!withSkills) return;
        for (const auto& skill : {entry->AttackSkillTemplate, entry->UltimateSkillTemplate, entry->ActiveSkillTemplate})
            if (skill) list.push_back({.unit = {}, .skill = skill, .item = {}});
    };
    if (scene == SceneVariance::Castle) {
        // The castle takes the figures alone, without skills.
        for (const auto& kind : Conf::HeroKindList) addUnit(kind, false);
        return list;
    }
    if (CastleEnv::HasInstance())
        for (const auto& slot : CastleEnv::Instance().SelectedUnits())
            if (slot && !slot->empty()) addUnit(*slot, true);
    // A dungeon run stands at map -1, whose levels are those of map 0: none in the map table.
    const std::int32_t map = env.CurrentMap() + 1;
    // Map numbers in the table are one above CurrentMap: current map 0 takes the levels whose Map
    // is 1. Obstacles are left out before the unit lookup.
    for (const auto& level : Conf::Levels)
        if (level && level->Map == map)
            for (const auto& content : level->Level)
                if (content.Kind != "obstacle") addUnit(content.Kind, true);
    // Both loops walk the enum values between two named ends, so a type or rarity added outside
    // those ends would not be warmed. Combinations without a template are skipped.
    for (int type = static_cast<int>(BuffType::Sword); type <= static_cast<int>(BuffType::Book); ++type)
        for (int rarity = static_cast<int>(BuffRarity::Common); rarity <= static_cast<int>(BuffRarity::Legend);
             ++rarity)
            if (const auto* entry =
                    templates.GetBuffSettingsItem(static_cast<BuffType>(type), static_cast<BuffRarity>(rarity));
                entry != nullptr && entry->Template)
                list.push_back({.unit = {}, .skill = {}, .item = entry->Template});
    return list;
}

namespace {

// Hidden copies of the templates, made the way the scene makes its units and items, so that the effect
// players they carry can be found. Each template is made once.
std::vector<platform::Handle<platform::GameObject>>
MakeTemplateObjects(platform::GameObject& root, const std::vector<MainManager::SceneTemplate>& templates) {
    std::vector<platform::Handle<platform::GameObject>> objects;
    std::set<const void*> made;
    for (const auto& entry : templates) {
        // The template's address serves as its identity. The order unit, item, skill must match
        // the branches below, or the key would belong to a different template than the one built.
        const void* key = entry.unit   ? static_cast<const void*>(entry.unit.get())
                          : entry.item ? static_cast<const void*>(entry.item.get())
                                       : static_cast<const void*>(entry.skill.get());
        // An entry with nothing set gives a null key and is skipped; insert reports false for a
        // template already made.
        if (key == nullptr || !made.insert(key).second) continue;
        auto& object = platform::GameObject::Create("Template", root);
        if (entry.unit) UnitFigure::CreateUnitFigure(object, *entry.unit);
        else if (entry.item)
            UnitFigure::CreateBuffFigure(object, *entry.item);
        else
            entry.skill->Instantiate(object);
        objects.emplace_back(object);
    }
    return objects;
}

}  // namespace

platform::Task<void> MainManager::PrewarmCombatScene(Progress progress, SceneVariance scene) {
    // There is no shader variant collection to compile ahead here: shaders are built when the renderer
    // starts. What does stall a first frame are particle effects and the units' special materials.
    VFXAssetSet assets = _warmupHandler.CollectUniqueAssetsFromScenes();
    std::vector<std::shared_ptr<platform::Material>> materials;
    if (scene == SceneVariance::Combat && UnitVFXPrefabs::HasInstance()) {
        auto& prefabs = UnitVFXPrefabs::Instance();
        assets.AddAll(_warmupHandler.CollectUniqueAssetsFromTemplates(prefabs.GetPrewarmList()));
        for (const auto& material : {prefabs.DissolveMaterial(), prefabs.StealthMaterial()})
            if (material) materials.push_back(material);
    }
    // The effects the scene's units and items carry, found on hidden copies of their templates.
    auto& templatesRoot = platform::GameObject::Create("__Prewarm_Templates__");
    // The root is made inactive before the copies are created under it, so they are hidden from
    // the start.
    templatesRoot.SetActive(false);
    // A handle is kept because the root may be destroyed elsewhere during the waits below; TryGet
    // then gives null and the clean-up skips it.
    const platform::Handle<platform::GameObject> templatesHandle(templatesRoot);
    // The error is held back so that the handler and the hidden copies are cleaned up on success
    // and failure alike, then thrown again at the end.
    std::exception_ptr failure;
    try {
        assets.AddAll(_warmupHandler.CollectUniqueAssetsFromTemplates(
            MakeTemplateObjects(templatesRoot, GetPrewarmTemplates(scene))));
        // Only this step receives the progress callback; the materials and the extra frame after
        // it do not report to the bar.
        co_await _warmupHandler.WarmupAssetsAsync(std::move(assets), std::move(progress));
        if (!materials.empty()) co_await _warmupHandler.WarmupMaterialsOffscreenAsync(std::move(materials));
        co_await platform::NextFrame();
    } catch (...) {
        failure = std::current_exception();
    }
    _warmupHandler.Dispose();
    if (auto* root = templatesHandle.TryGet()) platform::Object::Destroy(*root);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Game
