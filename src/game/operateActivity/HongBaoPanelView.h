// A row of the red-packet page: up to three packets side by side.
#pragma once

#include <vector>

#include "game/base/UITemplate.h"
#include "game/hongbao/HongBaoDataModel.h"

namespace game {

/// One to three packets, in the page's order.
using HongBaoRow = std::vector<RedPacketRecord>;

class HongBaoPanelView final : public TemplateWith<HongBaoRow> {
public:
    void reset(HongBaoRow row);

private:
    void init() override;
    void openViewCallBack() override { setData(getParam()); }
    void setData(const HongBaoRow& row);
};

/// A packet of the page: the packet with its send button while it has not been handed out, or the handed-out one.
class HongBaoItemView final : public UITemplate {
public:
    /// None shows neither.
    void setData(const std::optional<RedPacketRecord>& packet);

private:
    void init() override;
    void onClick();

    std::optional<RedPacketRecord> _packet;
};

}  // namespace game
