// The box's panel over the guild's map while the box is played: for the state that the server last told, the box or
// the higher box with its name, portrait and health, the monsters left after its death and their time, the rewards
// of the box's level, who called the higher box, and the experience gained in the scene; with the call, the higher
// call, the way to the feed screen and the way out. It sends nothing itself: the controller does. At the end of the
// play it gives way to the seat panel.
#pragma once

#include <array>

#include "data/cfg/GuildBoxData.h"
#include "game/common/GuildScenePanel.h"

namespace util {
class RichTextEx;
}

namespace game {

class GuildBoxSceneView final : public GuildScenePanel {
public:
    GuildBoxSceneView();

    void updateGuildBoxState();
    void updateItemNum();

private:
    static constexpr int kSections = 7;

    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void onClickHandler(engine::Widget& sender);
    void callHigherBox();

    void updateBossInfo();
    void updateMonsterNum();
    void updateCallInfo();
    void updateLvlInfo();
    void updateExpInfo();
    void updateMonsterEndTime();

    /// The full draw of a state: what depends on the state and the box level, then the live numbers.
    void drawState(int state);
    void setStateMc(int state);
    void updateStateMc(int state);

    void showBossName(const config::GuildBoxRow& row);
    void showPortrait(const config::GuildBoxRow& row);
    void showRewards(std::string_view section, const config::Gains& gains);
    void showHealth(std::string_view bar, std::string_view label);
    /// The higher box's caller, on one of the three sections' lines; kept as it was while no name is known.
    void showCaller(std::string_view line);
    void startAutoCall();

    std::array<engine::Handle<engine::Node>, kSections> _stateMcArr;
    util::Countdown _autoTimeId{scope()};
    util::Countdown _monsterTimeId{scope()};
    engine::Handle<util::RichTextEx> _state5RichTxt, _state6RichTxt, _state7RichTxt;
};

}  // namespace game
