// One guide tip: a bubble or a card that hangs under its target, follows it, hides with it and closes when its time
// runs out, its target goes, or the player dismisses it.
#pragma once

#include <optional>

#include "data/cfg/GuideTipsData.h"
#include "game/base/UITemplate.h"
#include "game/effect/EffectSlot.h"

namespace game {

class GuideTips final : public UITemplate {
public:
    static constexpr double kTickMs = 200;
    static constexpr int kTicksPerSecond = 5;

    void setData(const config::GuideTipRow& row, engine::Node& target);
    int id() const { return _id; }

private:
    void init() override;
    void closeViewCallBack() override;

    void setType(const config::GuideTipRow& row);
    void setDir(int dir);
    void updatePos();
    void updateTouchPanel(engine::Vec2 offset);
    void addSpine(const std::vector<int>& model);
    void loop();
    void removeTimer();
    void disposeEff();

    void onClickTar();
    void onBtnClick();
    void onClose();

    std::optional<config::GuideTipRow> _data;
    int _id = 0;
    engine::Handle<engine::Node> _tar;
    engine::Size _tarSize;
    engine::Vec2 _layerValPos;
    int _closeTime = 0;
    int _times = 0;
    sys::TimerId _timerId = 0;
    engine::Handle<Effect> _eff;
    engine::Handle<engine::Node> _anim;
};

}  // namespace game
