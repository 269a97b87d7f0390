// The rows of the red-packet screens: one grab of a packet (on its card) and one grab of the player's history. Both
// show the time, the grabber's name as plain text, the amount with its currency, and the best luck's mark.
#pragma once

#include "data/proto/proto_154.h"
#include "game/base/UITemplate.h"

namespace game {

/// One grab of a packet, with the packet's best grabber and currency copied in.
struct HongBaoGrabberRow {
    Int64 rid;
    std::string name;
    uint32_t ts = 0;
    uint32_t val = 0;
    Int64 best_rid;
    uint32_t type = 0;
};

class HongBaoListItem final : public TemplateWith<HongBaoGrabberRow> {
public:
    void init() override;
    void reset(HongBaoGrabberRow row);

private:
    void openViewCallBack() override { reset(_param); }
};

class HongBaoHisListItem final : public TemplateWith<proto::U15449::Grab> {
public:
    void init() override;
    void reset(proto::U15449::Grab row);

private:
    void openViewCallBack() override { reset(_param); }
};

}  // namespace game
