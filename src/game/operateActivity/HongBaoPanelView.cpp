/*
 * Spreads a row of packets over three fixed cells, each a nested template holding its own copy of
 * its packet. The row arrives with the opening parameter or later through reset(), and both ways
 * end in setData(), which fills or empties each cell. A click passes on just the id of the packet
 * held.
 */
#include "game/operateActivity/HongBaoPanelView.h"

#include <fmt/format.h>

#include "game/hongbao/HongBaoCtrl.h"

namespace game {
namespace {

constexpr size_t kCells = 3;

const TemplateRegistration<HongBaoItemView> kTemplate("game/operateActivity/HongBaoItem");

}  // namespace

void HongBaoPanelView::init() {
    _uiPath = "src/data/ui/operateActivity/HongBaoPanelUI";
}

void HongBaoPanelView::reset(HongBaoRow row) {
    _param = std::move(row);
    setData(_param);
}

void HongBaoPanelView::setData(const HongBaoRow& row) {
    for (size_t i = 0; i < kCells; ++i) {
        // The node names count from 1, so row[0] goes to FileNode_1.
        const std::string name = fmt::format("FileNode_{}", i + 1);
        auto& cell = nested<HongBaoItemView>(name);
        const bool shown = i < row.size();
        node(name).setVisible(shown);
        // A hidden cell is emptied as well, or it would keep the packet of a longer row shown
        // before.
        cell.setData(shown ? std::optional(row[i]) : std::nullopt);
    }
}

void HongBaoItemView::init() {
    _uiPath = "src/data/ui/operateActivity/HongBaoItemUI";
    on("onClick", &HongBaoItemView::onClick);
}

void HongBaoItemView::setData(const std::optional<RedPacketRecord>& packet) {
    _packet = packet;
    // A status other than 0 or 1 shows neither image.
    setVisible("Image_1", packet && packet->status == 0);
    setVisible("Image_2", packet && packet->status == 1);
}

// The server judges the packet, expired or not; the cell keeps its button until the packet's new state is told.
void HongBaoItemView::onClick() {
    if (_packet) HongBaoCtrl::instance->sendHongBao(_packet->id);
}

}  // namespace game
