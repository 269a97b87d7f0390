// The treasure hunt: draws from the prize pools of its groups, for a key item or for gold, whose prizes show on a
// result screen.
#pragma once

#include <optional>

#include "data/proto/proto_311.h"
#include "game/base/BaseCtrl.h"
#include "game/xunBao/XunBaoModel.h"

namespace game {

class XunBaoCtrl final : public BaseCtrl<XunBaoCtrl> {
public:
    struct DrawRequest {
        int group = 0;
        int type = 0;  ///< `proto::P31102::kOnce` or `kTen`; any other draws nothing.
    };

    /// A single draw with the group's key item in the bag goes at once; any other asks first whether to pay the gold,
    /// which the player can silence for the day, and offers the recharge screen when the gold is short.
    void send31102(const DrawRequest& request);
    /// Opens the treasure-hunt window on a group's page.
    void openView(int group);
    /// The group that the treasure-hunt window shows; none before it has opened.
    std::optional<int> getCurTag() const { return _curTag; }
    void setCurTag(int group) { _curTag = group; }

    const XunBaoModel& getModel() const { return _model; }

private:
    void init() override;
    void onExtractResult(const proto::U31103& result);

    XunBaoModel _model;
    std::optional<int> _curTag;
};

}  // namespace game
