// The lucky turntable's window: a wheel of ten prize slots with a pointer at its centre, the prize pool, the latest
// turns of every player, the time left and the buttons that turn once or ten times with the price of each beside
// them. A single turn spins the pointer onto the slot that the server drew and then names the prize; ten turns show
// on the result screen.
#pragma once

#include <array>
#include <optional>

#include "data/proto/proto_308.h"
#include "game/base/BaseView.h"
#include "game/base/UITemplate.h"
#include "game/base/list/RecyclingList.h"
#include "game/common/SettlementCtrl.h"
#include "util/tools/Countdown.h"

namespace game {

/// A line of the turns' record, from either form of the history.
struct TurnTableLine {
    uint32_t time = 0;
    std::string name;
    uint16_t rank = 0;
    std::optional<proto::ActItem> gain;  ///< The first of the turn's prizes.
};

class TurnTableRecordItemView final : public TemplateWith<TurnTableLine> {
public:
    void reset(TurnTableLine line);

private:
    void init() override;
    void openViewCallBack() override { reset(getParam()); }
};

class OperateActivityTurnTableView final : public BaseView {
public:
    /// The slots of the wheel.
    static constexpr int kSlots = 10;
    /// How far the pointer turns, clockwise from upright, to point at each slot; slot 1 is 360, not 0.
    static constexpr std::array<float, kSlots> kSlotAngles{360, 108, 216, 36, 72, 144, 180, 252, 288, 324};
    /// Without an answer to a single turn within this time, the window takes it for refused.
    static constexpr double kAnswerWaitMs = 5000;

    /// The pointer's rest before the next spin, 0 to 359 degrees.
    float restAngle() const { return _zhenAngle; }
    bool isSpinning() const { return _spinning; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void setData();
    /// The prices and the buttons' red dots.
    void changeLanguage();
    void onResultScreen(const SettlementRecord& record);
    void onSendOne();
    /// The single turn has gone: the button waits and the notices hold off until the pointer stops.
    void onOneSent();
    /// No spin follows the single turn: the button and the notices come back.
    void stopWaiting();
    void runTurnTable(const proto::U30819& result);
    void endSpin(const proto::U30819& result);
    void onHisRecord();
    void updateNum();
    void requestAwardPool();
    void setActTime();

    uint32_t _act_id = 0;
    float _zhenAngle = 0;
    bool _spinning = false;
    /// The pointer's rotation when the running spin ends, full turns and all.
    float _spinEnd = 0;
    std::optional<sys::TimerId> _answerWait;
    engine::Handle<util::RecyclingList<TurnTableRecordItemView>> _lines;
    util::Countdown _countdown{scope()};
};

}  // namespace game
