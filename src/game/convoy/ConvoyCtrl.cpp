#include "game/convoy/ConvoyCtrl.h"

#include "data/proto/proto_169.h"
#include "engine/base/Log.h"
#include "game/jump/JumpManager.h"
#include "game/settlement/SettlementEvent.h"

namespace game {
namespace {

const sys::ModuleRegistration<ConvoyCtrl> kModule("convoy");
const sys::JumpRegistration kJump(2241, [] { ConvoyCtrl::instance->openView(); });

}  // namespace

void ConvoyCtrl::init() {
    registerGameNetCallback<proto::U16909>(
        [](const proto::U16909& result) {
            if (result.escort_result == proto::U16909::kAbandoned) return;
            sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW,
                      SettlementRecord{.viewType = SettlementType::convoy, .others = result});
        },
        MessageReach::Result);
}

void ConvoyCtrl::openView() {
    notBuilt("ConvoyCtrl::openView");
}

bool ConvoyCtrl::getConvoyStatus() const {
    notBuilt("ConvoyCtrl::getConvoyStatus");
    return false;
}

void ConvoyCtrl::sendBless(Int64) {
    notBuilt("ConvoyCtrl::sendBless");
}

void ConvoyCtrl::finConvoyStartWay() {
    notBuilt("ConvoyCtrl::finConvoyStartWay");
}

void ConvoyCtrl::acceptConvoy() {
    sendGameNetProto(proto::P16900{});
    notBuilt("ConvoyCtrl::acceptConvoy");
}

int ConvoyCtrl::getPlayTimes() const {
    notBuilt("ConvoyCtrl::getPlayTimes");
    return 0;
}

}  // namespace game
