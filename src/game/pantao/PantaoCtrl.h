// The peach garden, a timed event on a map of its own: the way in and out, the main screen while the player is there,
// and what the server reports of the player's identity, the bets, the experience and the cultivation platforms. The
// server decides all of it.
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/common/SceneEventHud.h"
#include "game/pantao/PantaoModel.h"
#include "util/tools/Cooldown.h"

namespace game {

class PantaoCtrl final : public BaseCtrl<PantaoCtrl> {
public:
    /// Asks to be taken into the garden; the arrival arranges the rest.
    void sendEnterPantaoScene();
    /// Leaves the garden for the field map the player came from.
    void exitScene();
    /// Asks for the player's identity; its card opens when the answer comes.
    void openDrawView();
    void getStakeInfo();
    void openStakeView();
    void sendStakeData(int id);
    /// Asks about an identity's holder, at most once in ten seconds; an ask during the rest is dropped.
    void sendAskInfo(int id);
    /// The rest's timer while it runs, else 0.
    sys::TimerId getAskCDState() const { return _cdTime.timer(); }

    const PantaoModel& getModel() const { return _model; }

    static constexpr double kAskRestSeconds = 10;

private:
    void init() override;

    void openSceneView();
    void cleanSceneView();

    void onGetActivityData(const proto::U20802& report);
    void onGetJingCaiData(const proto::U20804& state);
    void onGetSettlementData(const proto::U20807& result);
    void onGetTotalExpData(const proto::U20808& total);
    void onGetMapMonData(const proto::U20809& platforms);

    PantaoModel _model;
    util::RequestRest _cdTime{scope()};
    SceneEventHud _hud{scope(),
                       {.isOwnMap = SceneEventHud::ofType(config::SceneType::PANTAO),
                        .hidden = {HudSlot::Fixed, HudSlot::MapPanel, HudSlot::ActivityPanel, HudSlot::NewPanel,
                                   HudSlot::TaskPanel, HudSlot::SitPanel, HudSlot::GuideTaskPanel},
                        .showsSkillBar = true,
                        .enter = [this] { openSceneView(); },
                        .leave = [this] { cleanSceneView(); }}};
};

}  // namespace game
