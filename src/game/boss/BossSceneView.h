// The thin bar over a boss scene: the scene's title, a timer box with the countdown that applies, the start
// announcement, the way out, and the panels of the boss kind (left, and in world-boss scenes a second one on the
// right). It starts automatic battle when the fight asks for it and stops it while the scene closes, and in the
// forbidden land walks the player to the first boss that is up. The boss controller opens it on entering a boss scene
// and cleans it back on the field.
#pragma once

#include <optional>

#include "game/base/BaseView.h"
#include "game/boss/BossInfoPanel.h"
#include "game/common/DungeonBarClock.h"
#include "game/common/SceneBarRoom.h"
#include "util/tools/Countdown.h"

namespace proto {
struct U13047;
struct U13050;
}  // namespace proto

namespace game {

class BossSceneView final : public BaseView {
private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void listenToTheScene();
    void setUpByKind();
    /// Makes the kind's panel of the slot and opens it at the slot's holder; none for a kind without one.
    engine::Owned<BossInfoPanel> attachPanel(BossType kind, BossPanelSlot slot);

    void applyCountDown();
    void applyRemainingTime();
    void applySceneCountdown(const proto::U13050& record);
    void startActivityCountdown();
    void stopTimers();
    void showTime(int64_t left);

    void onHurtList(const proto::U13047& record);
    /// Starts automatic battle, or, while the role still steps onto the map and the scene is locked, once it has
    /// landed; false when it neither starts nor waits.
    bool startHang();
    /// The realm's boss has been reported: its map's name becomes the title, and the fight starts.
    void onRealmBossInfo(int floor, int id, BossType realm);
    void walkToFirstLivingBoss();
    void exitView();

    std::optional<BossType> _kind;  ///< As it was at the opening.
    /// Made afresh at each opening, and let go of at its close.
    engine::Owned<BossInfoPanel> _infoView;
    engine::Owned<BossInfoPanel> _worldBossMaxHurtInfo;
    bool _isHang = false;                  ///< Automatic battle was started here on a damage ranking.
    bool _hangOnLanding = false;           ///< Automatic battle waits for the role to land on the map.
    bool _walkingToBoss = false;           ///< The walk to the forbidden land's boss, which ends in the fight.
    bool _walkOnLanding = false;           ///< The walk to the forbidden land's boss waits for the role to land.
    DungeonBarClock _clock{*this};         ///< The dungeon's stages and its time left.
    util::Countdown _exitTimeId{scope()};  ///< The scene's or the activity's countdown.
    SceneBarRoom _room;                    ///< The target's plate sits under the bar while it shows.
};

}  // namespace game
