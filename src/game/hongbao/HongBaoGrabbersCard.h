// The card of a packet handed out, on the own-packets page and in the grab result: the grabs so far and the amount
// taken, the player's own take or the mark of a grab that came too late, the grabbers, and the stamp of a grab time
// that has ended for a player who took nothing.
#pragma once

#include "engine/base/Object.h"
#include "game/base/UITemplate.h"
#include "game/hongbao/HongBaoDataModel.h"

namespace util {
template <class Item>
class RecyclingList;
}

namespace game {

class HongBaoListItem;

class HongBaoGrabbersCard final : public UITemplate {
public:
    /// The most grabber rows in view at once.
    static constexpr int kVisibleRows = 10;

    void init() override;
    void show(const RedPacketRecord& record);

private:
    void openViewCallBack() override;

    util::RecyclingList<HongBaoListItem>* _grabbers = nullptr;
};

}  // namespace game
