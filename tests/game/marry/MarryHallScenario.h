// A role in the world whose marriage hall is open to it, with the centre notices it has been shown.
#pragma once

#include "data/cfg/MarryData.h"
#include "data/proto/proto_150.h"
#include "game/base/NoticeEvent.h"
#include "game/marry/MarryCtrl.h"
#include "support/InGame.h"

namespace game {

class MarryHallScenario : public support::InGame {
protected:
    static constexpr Int64 kPartner{support::TestClient::kServerId << 6, 21};

    void SetUp() override {
        InGame::SetUp();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
        receive(proto::U15004{.task = {{.id = static_cast<uint32_t>(config::MarryData.keyvalue.guide_value.value)}}});
        settle();
    }

    static MarryCtrl& ctrl() { return *MarryCtrl::instance; }

    void openTab(int tab, std::string_view data = {}) {
        ctrl().openView(tab, data);
        settle();
    }

    sys::Scope scope;
    std::vector<std::string> notices;
};

}  // namespace game
