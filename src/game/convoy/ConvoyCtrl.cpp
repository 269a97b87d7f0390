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
    registerGameNetCallback<proto::U16902>([this](const proto::U16902& record) { _convoyData = record; });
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
    return _convoyData && _convoyData->timeout != 0;
}

void ConvoyCtrl::sendBless(Int64) {
    notBuilt("ConvoyCtrl::sendBless");
}

void ConvoyCtrl::finConvoyStartWay() {
    notBuilt("ConvoyCtrl::finConvoyStartWay");
}

void ConvoyCtrl::acceptConvoy() {
    sendGameNetProto(proto::P16900{});
}

int ConvoyCtrl::getPlayTimes() const {
    return _convoyData ? _convoyData->play_times : 0;
}

}  // namespace game
