// The god of wealth: a timed event in a map of its own, where players fight the god of wealth for shares of his
// rewards, hit the money-scattering boys that come once he is down, and hunt four kinds of monsters for kill tasks.
// The server runs all of it. This sends the player in and out, keeps what the server reports for the scene panel,
// fits the main screen to the event's map, starts automatic battle there, rests the request for a boy's place, and
// hands the event's end to the result screens. Its entry page is the container's tab "Mammon".
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/common/SceneEventHud.h"
#include "game/common/TabHost.h"
#include "game/mammon/MammonModel.h"
#include "util/tools/Cooldown.h"

namespace game {

class MammonCtrl final : public BaseCtrl<MammonCtrl>, public TabHost {
public:
    /// `proto::P30301::kEnter` or `kLeave`.
    void sendEnterMammonScene(int type);
    /// Asks for the damage ranking, which opens the ranking window.
    void askHurtCount();
    void reqMyCopper();
    /// Asks where boys are, at most once in the rest of `MammonData` (5 s); a press meanwhile is told to wait.
    void sendMonsterPos();

    /// The entry page, whatever the tab.
    TabPage& getView(std::string_view tab) override;
    MammonModel& getModel() { return _model; }

    /// Walks to a point of the event's map and fights there.
    static void walkAndHang(int x, int y);

private:
    void init() override;

    void onEnterScene();
    void openSceneView();
    void cleanSceneView();

    void onHurtCountInfo(const proto::U30303& record);
    void onAssetsGoldBind(const proto::U30304& record);
    void onMonsterRefreshTime(const proto::U30305& record);
    void onMonsterClearTime(const proto::U30306& record);
    void onSurplusNumber(const proto::U30307& record);
    void onBossInfo(const proto::U30308& record);
    void onSettlementInfo(const proto::U30309& record);
    void onMammonTaskInfo(const proto::U30310& record);
    void onGetMonsterPos(const proto::U30312& record);
    void onGetMyCopper(const proto::U30314& record);

    MammonModel _model;
    /// In the event's map the main screen keeps the role's panel, the skill bar, the function menu, the health, the
    /// joystick and the gather bar; a field map gives it all back.
    SceneEventHud _hud{scope(),
                       {.isOwnMap = SceneEventHud::ofType(config::SceneType::MAMMON),
                        .hidden = {HudSlot::Fixed, HudSlot::MapPanel, HudSlot::ActivityPanel, HudSlot::NewPanel,
                                   HudSlot::TaskPanel, HudSlot::SitPanel, HudSlot::GuideTaskPanel},
                        .showsSkillBar = true,
                        .enter = [this] { openSceneView(); },
                        .leave = [this] { cleanSceneView(); }}};
    /// The rest of the request for a boy's place.
    util::RequestRest _cdTime{scope()};
};

}  // namespace game
