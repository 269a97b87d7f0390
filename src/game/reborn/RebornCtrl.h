// The player's death and revival. The server decides both; the dialog only asks.
#pragma once

#include <optional>
#include <string>

#include "data/proto/proto_120.h"
#include "game/base/BaseCtrl.h"

namespace game {

class RebornCtrl final : public BaseCtrl<RebornCtrl> {
public:
    /// Shows the revive dialog, except on the ladder's maps.
    void openView(std::optional<std::string> killerName = {});
    void closeView();
    static void reqReborn(proto::P12021::Type type) { sendGameNetProto(proto::P12021{type}); }

private:
    void init() override;
    void onRoleDie(const proto::U12020& death);
    void onRoleReborn(const proto::U12022& revival);

    bool _isHang = false;  ///< Automatic battle ran when the role died.
};

}  // namespace game
