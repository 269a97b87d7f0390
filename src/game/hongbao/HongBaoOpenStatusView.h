// What a grab left of a packet, shown over the chat as its card; a touch beside the card closes it. A second result
// that comes while it is open does not redraw it.
#pragma once

#include "data/proto/proto_154.h"
#include "game/base/BaseView.h"

namespace game {

class HongBaoOpenStatusView final : public ViewWith<proto::U15451> {
public:
    void init() override;

private:
    void openViewCallBack() override;
};

}  // namespace game
