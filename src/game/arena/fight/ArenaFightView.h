// The arena fight, staged from the server's verdict: the player's figure and the rival's, each with its pet, count
// down, charge and trade scripted hits over a backdrop that covers the scene, until the side that the server named as
// loser falls. The result window follows, and its closing asks the server to leave the arena.
//
// The figures are the view's own, outside the scene's registry and its frame step: their states change only through
// the calls made here and through the end of their animations.
#pragma once

#include <optional>

#include "game/arena/fight/ArenaFightScript.h"
#include "game/base/BaseView.h"
#include "game/scene/livething/vo/ObjVo.h"
#include "sys/FrameRunner.h"
#include "util/AnimDir.h"
#include "util/tools/Countdown.h"

namespace engine {
class ImageView;
class LoadingBar;
class TextAtlas;
}  // namespace engine

namespace game {

class LivethingObj;
class Pet;
class Role;

/// What a fight is staged from: the two fighters' records and the server's verdict. Without a rival or a verdict
/// nothing is staged.
struct ArenaFightSetup {
    ObjVo main;
    std::optional<ObjVo> rival;
    std::optional<bool> isWin;
};

class ArenaFightView final : public ViewWith<ArenaFightSetup>, private sys::Looper {
public:
    using Vec2 = engine::Vec2;

    static constexpr Vec2 kMainStart{200, 120};
    static constexpr Vec2 kRivalStart{1080, 120};
    static constexpr Vec2 kMainPetPos{80, 120};
    static constexpr Vec2 kRivalPetPos{1200, 120};
    static constexpr Vec2 kMainMeet{550, 120};
    static constexpr Vec2 kRivalMeet{730, 120};
    static constexpr int kPrepareSeconds = 3;
    static constexpr double kChargeSeconds = 0.5;
    static constexpr int kChargeSkill = 3;
    /// An attack that began before its body's art had loaded has no animation to end it; the view ends it after this.
    static constexpr int kBlindAttackFrames = 45;
    /// After asking to leave, the stage waits this long for the server to move the player out, then lets go.
    static constexpr double kLeaveWaitSeconds = 10;

    ArenaFightView();
    ~ArenaFightView() override;

    bool isFighting() const { return _isFighting; }
    /// Null while closed.
    Role* mainRole() const { return _mainRole.get(); }
    Role* rivalRole() const { return _rivalRole.get(); }
    Pet* mainPet() const { return _mainPet.get(); }
    Pet* rivalPet() const { return _rivalPet.get(); }
    const arenaFight::HitQueue& mainQueue() const { return _mainFightQueue; }

private:
    /// The frames that a figure has spent in an attack that no animation will end.
    struct BlindAttack {
        bool blind = false;
        int frames = 0;
    };

    /// The side that a hit lands on.
    struct Target {
        Role& figure;
        double& hpLeft;
        int64_t hpMax;
        engine::LoadingBar& bar;
    };

    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void stageNothing();
    engine::Owned<Role> makeFighter(const ObjVo& record, Vec2 pos, util::AnimDir facing);
    void standOnStage(Role& figure, Vec2 pos, util::AnimDir facing);
    engine::Owned<Pet> makePet(const ObjVo& owner, Vec2 pos, util::AnimDir facing);
    void calcFightQueue();
    void prepareStart();
    void startMove();
    void startFight();
    void petStartFight();
    void petFightUpdata();
    void loop(float dt, double ct) override;
    /// One side's turn of the frame step: the attacker strikes the next hit of its queue at the target.
    void strike(Role& attacker, const Target& target, arenaFight::HitQueue& queue, bool byLoser, BlindAttack& watch);
    void endBlindAttacks();
    void attack(Role& figure, int skillId, std::function<void()> callback, BlindAttack& watch);
    void playEff(LivethingObj& attacker, int skillId);
    void actionCallback();
    void stopFight();
    void petStopFight();
    void settlementCallback();

    engine::Owned<Role> _mainRole;
    engine::Owned<Role> _rivalRole;
    engine::Owned<Pet> _mainPet;
    engine::Owned<Pet> _rivalPet;
    int64_t _mainHp = 1;
    int64_t _rivalHp = 1;
    /// The HP that the script has left each side, unrounded, so that small maximums fall as surely as large ones.
    double _mainHpLeft = 1;
    double _rivalHpLeft = 1;
    int64_t _mainFc = 1;
    int64_t _rivalFc = 1;
    arenaFight::HitQueue _mainFightQueue;
    arenaFight::HitQueue _rivalFightQueue;
    bool _isWin = false;
    int _petAtkTime = 0;
    bool _isFighting = false;
    bool _awaitsEntry = false;  ///< The count starts once the scene's loading screen has gone.
    BlindAttack _mainBlind;
    BlindAttack _rivalBlind;
    engine::LoadingBar* _progMainHp = nullptr;
    engine::LoadingBar* _progRivalHp = nullptr;
    engine::TextAtlas* _textPrepareTime = nullptr;
    engine::ImageView* _mainHead = nullptr;
    engine::ImageView* _rivalHead = nullptr;
    util::Countdown _prepare{scope()};
    sys::TimerId _petTimer = 0;
};

}  // namespace game
