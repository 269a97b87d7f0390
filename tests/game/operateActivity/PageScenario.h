// Scenarios of the hall's event pages: an operated event running on the scripted server, its description and data
// as the server sends them, and its page shown.
#pragma once

#include "data/proto/proto_308.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "support/InGame.h"
#include "sys/Time.h"

namespace game {

class PageScenario : public support::InGame {
protected:
    /// The dev server's period text, whose two placeholders take the dates.
    static constexpr uint32_t kPeriodText = 3601;

    /// An event that began an hour ago and ends in two days, with its look and rows.
    void runEvent(const proto::U30891& look, const proto::U30851& rows, int64_t endsIn = 2 * 86400) {
        const auto now = static_cast<uint32_t>(sys::Time::instance->getServerTime());
        OperateActivityCtrl::instance->onLoadAddActivityIsOpen(
            {.type = proto::P30801::kOperated,
             .list = {{.id = look.act_id, .start_time = now - 3600, .end_time = static_cast<uint32_t>(now + endsIn)}}});
        receive(look);
        receive(rows);
        peer().clearSent();
    }
    static void data(const proto::U30804& record) { OperateActivityCtrl::instance->onLoadActivityInfo(record); }
    static void claimed(uint32_t actId, uint32_t lib) {
        OperateActivityCtrl::instance->onLoadActivityResultCallBack(actId, {.id = actId, .lib = lib});
    }

    /// The hall of the event's group, on its first tab.
    void openHall(int group) {
        OperateActivityCtrl::instance->openView(group);
        settle();
    }
};

}  // namespace game
