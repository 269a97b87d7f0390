// The plate of the selected boss or player, with the menu of what can be done with a player.
#pragma once

#include "game/base/UITemplate.h"
#include "game/scene/livething/vo/ObjVo.h"

namespace proto {
struct U13046;
}

namespace game {

class HpTweenBar;
class LivethingObj;
enum class PlayerAction;

class HpInfoPanel final : public UITemplate {
public:
    /// While a scene's bar holds the top of the screen (its title, time and way out), the plate sits under it
    /// (`SceneBarRoom`).
    void makeRoomForSceneBar();

private:
    void init() override;
    void openViewCallBack() override;
    /// Asks the question with the target's name in it, and on yes does the action with the target.
    void ask(PlayerAction action, int question);

    void updateTarInfo(const engine::Handle<LivethingObj>& target);
    void showBoss(const ObjVo& boss);
    void showPlayer(const LivethingObj& player);
    void show();
    void hide();
    void loop();
    void hpChange(ObjId objId, int64_t hp, Int64 rid);
    void dunChange(const proto::U13046& report);

    void setBtnListVis(bool visible);
    void onHeadBtnClick();
    void onCloseBtnClick();

    HpTweenBar& bar() const;

    engine::Handle<LivethingObj> _tar;
    int _ticks = 0;
    std::optional<int> _hideTime;  ///< The ticks for which the panel outstays a dead target.
    bool _btnListVis = false;
};

}  // namespace game
