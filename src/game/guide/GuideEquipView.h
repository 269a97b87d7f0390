// The scroll that unrolls over the lower middle of the screen when a piece is put on: the ten worn pieces, the new one
// marked, until it rolls itself up again.
#pragma once

#include <optional>
#include <vector>

#include "game/bag/ItemRecord.h"
#include "game/base/BaseView.h"
#include "game/effect/EffectSlot.h"

namespace engine {
class ClippingNode;
}

namespace game {

class GameItem;

class GuideEquipView final : public ViewWith<ItemInfo> {
public:
    static constexpr int kCells = 10;
    /// Ticks of its timer: the cells are made on the first ten, show on the next, and the scroll rolls up after these.
    static constexpr int kShownTicks = 60;
    static constexpr double kTickMs = 25;

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void onTimer();
    void addCell(int slot);
    void unroll();
    void fillCells();
    void playEffects();
    void rollUp();
    void disposeEffects();

    std::vector<engine::Handle<GameItem>> _equipList;  ///< By slot, from 1 at index 0.
    int _times = 0;
    std::optional<engine::Vec2> _markPos;
    engine::Vec2 _totalScale;
    engine::Handle<engine::Node> _mask;
    EffectSlot _cellEffect;
    EffectSlot _ringEffect;
};

}  // namespace game
