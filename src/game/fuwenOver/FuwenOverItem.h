// The overview of the rune window: the role between the ten holes of its equipment, and for one layer (rune slot 1, 2
// or 3 across all pieces) the rune that each hole's piece holds in that slot and their power together. On the first
// layer each hole has a link to the places where its runes are found.
#pragma once

#include <map>
#include <vector>

#include "data/proto/proto_160.h"
#include "game/common/ShowTemplate.h"
#include "game/common/TabPage.h"
#include "game/fuwenOver/FuwenOverCtrl.h"

namespace game {

class FuwenOverItem final : public TabPage, public FuwenPutOnListener {
public:
    static constexpr int kLayers = 3;
    static constexpr int kHoles = 10;

    /// A rune as its hole's cell shows it.
    struct Cell {
        int base_id = 0;
        proto::ItemAttr attr;  ///< `target` is the attribute's number.
        int pos = 0;           ///< The hole index of its type: 1 to 30.
    };

    void init() override;

    /// Draws the shown layer anew after every inlay.
    void fuWenPutOnResult(const proto::U16119& reply) override;
    void redraw();

    int curTag() const { return _curTag; }
    int maxTag() const { return _maxTag; }
    /// The cell of a rune: its hole, whatever its slot.
    static int cellOf(int pos);
    /// Its power, when the equipment table rolls its kind's first attribute; else 0.
    static int64_t powerOf(const Cell& rune);

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void tagClick(engine::Widget& sender);
    void lblClick(int hole);
    void showLinks(bool shown);
    void showTagSelected();
    void clearCells();

    /// Survives a close: the page opens again on the layer it showed.
    int _curTag = 1;
    int _maxTag = 0;
    std::map<int, std::vector<Cell>> _fwList;  ///< By layer.
    engine::Owned<ShowTemplate> _figure;
    std::vector<engine::Handle<engine::Node>> _links;
};

}  // namespace game
