#pragma once
// The tutorials' progress as a save module: the current step of the combat tutorial and of the two castle
// tutorials. Only completion is stored, so a tutorial interrupted half way starts again from its first
// step. Other parts read the current steps to hold back what the player may do while a tutorial runs.

#include "game/combat/board/CellPosition.h"
#include "game/state/BaseStorageBehaviour.h"
#include "platform/core/Task.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class RectTransform;
class Tween;
}  // namespace platform

namespace Game {

class TutorialPanel;

// The barracks controls the castle tutorials point at.
enum class BarracksTutorialTarget {
    HeroCard,
    HeroUpgradeButton,
    ArmorSlot,
    EquipButton,
    StorageUpgradeButton,
    ItemUpgradeButton
};

enum class CombatTutorialStep : std::int32_t {
    PullFirstHero = 100,
    DragHero = 200,
    StartCombat = 300,
    EquipBuff = 400,
    PullSecondHero = 500,
    MergeHeroes = 600,
    StartSecondCombat = 700,
    Completed = 9000,
};

enum class CastleTutorialStep : std::int32_t {
    SelectMageForest = 100,
    OpenUpgradeHint = 200,
    UpgradeHero = 300,
    EnterArmors = 500,
    EquipArmor = 600,
    EnterUpgrade = 700,
    UpgradeArmor = 800,
    ToLobby = 900,
    SetFirstHero = 1000,
    ToBattle = 1100,
    ToMap2 = 1200,
    EnterBattle = 1300,
    Completed = 9000,
};

enum class Castle2TutorialStep : std::int32_t {
    SelectPaladin = 100,
    OpenUpgradeHint = 200,
    UpgradeHero = 300,
    ToLobby = 400,
    SetSecondHero = 500,
    Completed = 9000,
};

struct TutorialSave : BaseStorageContent {
    bool IsCombatTutorialComplete = false;
    bool IsCastleTutorialComplete = false;
    bool IsCastle2TutorialComplete = false;

    template <typename V>
    void VisitFields(V& v) {
        v("ContentVersion", ContentVersion);
        v("IsCombatTutorialComplete", IsCombatTutorialComplete);
        v("IsCastleTutorialComplete", IsCastleTutorialComplete);
        v("IsCastle2TutorialComplete", IsCastle2TutorialComplete);
    }
};

class TutorialManager : public BaseStorageBehaviour<TutorialSave, TutorialManager> {
public:
    CombatTutorialStep CombatCurrentStep() const { return _combatCurrentStep; }
    CastleTutorialStep CastleTutorialStep() const { return _castleCurrentStep; }
    Castle2TutorialStep Castle2TutorialStep() const { return _castle2CurrentStep; }
    // False when no instance exists; otherwise whether any of the three tutorials is unfinished.
    static bool IsAnyTutorialActive();
    // Whether a version-1 document was migrated and still waits for the late part of its migration.
    bool NeedsLateMigrateVersion1() const { return _needsLateMigrateVersion1; }
    // Once every store has loaded: gives a player from the first save version the tutorial heroes that
    // the tutorials now hand out, by how far that player had come. Runs once.
    void LateMigrateTutorial();

    // The combat tutorial. The board and the combat screen call these at their moments with the step they
    // mean; a step that is not the current one changes nothing, so callers need not check.
    // The bench cell the tutorial's hero and item appear on, and the placement cell they go to.
    static constexpr CellPosition CombatTutorialStartPosition{3, 1};
    static constexpr CellPosition CombatTutorialEndPosition{3, 4};
    // The hint of a step, shown while it is the current one; other steps are ignored.
    void TryShowCombatStep(Game::CombatTutorialStep step);
    // Moves past the step when it is the current one, reporting it to the funnel; false otherwise.
    bool TryCompleteCombatStep(Game::CombatTutorialStep step);
    // A step of a castle tutorial completes only while it is the current one: the tutorial then moves on
    // to its next step and the call answers true; any other step changes nothing.
    bool TryCompleteCastleStep(Game::CastleTutorialStep step);
    bool TryCompleteCastle2Step(Game::Castle2TutorialStep step);
    // Points the player at a step's target while it is the current step; other steps are ignored. A step
    // that the save shows done already, or that the player cannot pay for, completes by itself: a
    // tutorial started again after a restart finds its hero unlocked, its armour worn, its hero placed.
    void TryShowCastleStep(Game::CastleTutorialStep step);
    void TryShowCastle2Step(Game::Castle2TutorialStep step);

    // The overlay. Hints appear a frame after they are asked for; Reset hides every hint and drops the
    // ones still waiting to appear.
    void Reset();
    // Shows or hides the whole overlay (the settings dialog hides it while it is open).
    void SetActive(bool value);
    // A hand tapping a widget, or a point of the world; with blockContent every other touch is caught.
    void SetTapTarget(platform::Handle<platform::RectTransform> element, glm::vec3 offset, bool blockContent,
                      std::string textKey = {});
    void SetTapTarget(glm::vec3 worldPoint, glm::vec3 offset, bool blockContent, std::string textKey = {});
    // A hand dragging from one canvas point to another, over and over; the drag can only start at the first.
    void SetDragTarget(glm::vec3 from, glm::vec3 to, bool blockContent, std::string textKey = {});
    void SetBlockerActive(bool blockContent);

    // For the tutorial's own flow and for tests that start past it.
    void SetSteps(Game::CombatTutorialStep combat, Game::CastleTutorialStep castle, Game::Castle2TutorialStep castle2);

protected:
    std::string fileName() const override { return "tutorial"; }
    std::int32_t saveVersion() const override { return 2; }
    void ResetContent() override;
    void SaveContent(TutorialSave& record) override;
    void LoadContent(TutorialSave& record) override;
    void InitContent() override;
    void MigrateSave(TutorialSave& record) override;

private:
    void CompleteAllIfDisabled();
    void LateMigrateVersion1();

    void BeginCombatHint(Game::CombatTutorialStep step);
    void BeginCastleHint(Game::CastleTutorialStep step);
    void BeginCastle2Hint(Game::Castle2TutorialStep step);
    bool IsCastleStepSettled(Game::CastleTutorialStep step) const;
    bool IsCastle2StepSettled(Game::Castle2TutorialStep step) const;
    static TutorialPanel* Panel();
    // The control of the open barracks screen, or none when the screen or the control is not there.
    static platform::Handle<platform::RectTransform> BarracksTarget(BarracksTutorialTarget target);
    // What every hint does first: the blocker up, no opening yet, one frame for the screen to lay itself
    // out. Gives the overlay to point with, or none when a reset came in between or the overlay is gone.
    platform::Task<TutorialPanel*> OpenHintAsync(bool blockContent, unsigned version);
    platform::Task<void> TapElementAsync(platform::Handle<platform::RectTransform> element, glm::vec3 offset,
                                         bool blockContent, std::string textKey, unsigned version);
    platform::Task<void> TapWorldAsync(glm::vec3 worldPoint, glm::vec3 offset, bool blockContent, std::string textKey,
                                       unsigned version);
    platform::Task<void> DragAsync(glm::vec3 from, glm::vec3 to, bool blockContent, std::string textKey,
                                   unsigned version);
    platform::Task<void> DelayedPlayHintAsync(unsigned version);
    // The cells of the combat tutorial's drags, as canvas points.
    void DragBoardCells(const std::string& textKey);
    void DragWorld(std::pair<glm::vec3, glm::vec3> points, const std::string& textKey);

    float _tutorialHoldDuration = 0.0f;
    std::shared_ptr<platform::Tween> tutorialHoldTweener;
    // Counts resets: a hint still waiting for its frame shows only if no reset came in between.
    unsigned _hintVersion = 0;

    Game::CombatTutorialStep _combatCurrentStep = Game::CombatTutorialStep::PullFirstHero;
    Game::CastleTutorialStep _castleCurrentStep = Game::CastleTutorialStep::SelectMageForest;
    Game::Castle2TutorialStep _castle2CurrentStep = Game::Castle2TutorialStep::SelectPaladin;
    bool _needsLateMigrateVersion1 = false;
};

}  // namespace Game
