// The feast that several servers share, in a scene of its own: the server grants experience over time, specialties
// stand about to be gathered, and any player may pay to set out a banquet table at which everyone eats by gathering
// it. This asks to enter the scene, arranges the main screen there, keeps the counters and the tables that the server
// reports, sends the request to hold a feast and offers to go and eat at the player's own new table. The gatherable
// figures ask it which mark each table wears.
#pragma once

#include <optional>
#include <unordered_map>

#include "data/proto/proto_317.h"
#include "game/base/BaseCtrl.h"
#include "game/common/SceneEventHud.h"

namespace game {

/// The day's counters of the feast, as the server last told them; all 0 until it does.
struct FeastCounters {
    int64_t exp = 0;        ///< Experience gained in the feast today.
    int totalItemNum = 0;   ///< Specialties standing in the scene.
    int todayItemNum = 0;   ///< Gathers left today.
    int totalFeastNum = 0;  ///< Tables standing in the scene.
    int todayFeastNum = 0;  ///< Eats left today.
    int remainingNum = 0;   ///< Feasts the player may still hold today.
};

class CrossFeastCtrl final : public BaseCtrl<CrossFeastCtrl> {
public:
    /// Asks to be taken into the feast's scene; the server moves the role, and the arrival opens the panel.
    void enterMap();
    /// Holds a feast of the grade, 1 to 3; what follows comes as counters and tables.
    void openFeast(int type);

    /// How many more times the player may eat today.
    int getTodayFeastNum() const { return _feastData.todayFeastNum; }
    const FeastCounters& getFeastData() const { return _feastData; }
    /// True for a table never reported, or one reported eaten: the player has nothing to eat there.
    bool checkTableStatus(Int64 tableId) const;
    /// The grade of the last feast that the player asked to hold in this run; none before the first.
    std::optional<int> getType() const { return _type; }

    /// Opens the prompt to go and eat at `table`, unless it is open already; or closes it.
    void openSuccessView(bool show, const proto::FeastTable& table = {});
    /// Closes the scene panel, and with it the grade choice and the info view.
    void closeSceneView();

private:
    void init() override;
    /// In the feast's scene: the tabbed container closes and the scene panel opens.
    void enterScene();
    /// Back on a field map after the feast: the panel and any result screen close.
    void leaveScene();

    void syncExp(const proto::U31701& message);
    void syncTotalItemNum(const proto::U31702& message);
    void syncTodayItemNum(const proto::U31703& message);
    void syncTotalFeastNum(const proto::U31704& message);
    void syncTodayFeastNum(const proto::U31705& message);
    void syncRemainingNum(const proto::U31706& message);
    void syncFeastList(const proto::U31708& message);
    void syncFeastById(const proto::U31709& message);

    FeastCounters _feastData;
    /// Each table by its scene object, as last reported; kept until the restart, for the figures ask every second.
    std::unordered_map<Int64, proto::FeastTable> _feastlist;
    std::optional<int> _type;
    /// Inside from the arrival in a feast scene until the next scene of another kind, which closes the panel and the
    /// result views; the main screen comes back on the next field map.
    SceneEventHud _hud{scope(),
                       {.isOwnMap = SceneEventHud::ofType(config::SceneType::CROSS_FEAST),
                        .hidden = {HudSlot::Fixed, HudSlot::ActivityPanel, HudSlot::NewPanel, HudSlot::BasicPanel,
                                   HudSlot::TaskPanel, HudSlot::GuideTaskPanel},
                        .onlyInPlay = true,
                        .leaving = SceneEventLeaving::FieldMapAfterOwn,
                        .enter = [this] { enterScene(); },
                        .leave = [this] { leaveScene(); }}};
};

}  // namespace game
