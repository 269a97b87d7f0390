#include "game/marry/fuben/MarryFubenSelectView.h"

#include <fmt/format.h>

#include "data/cfg/DungeonMarryData.h"
#include "game/common/GameItem.h"
#include "game/marry/fuben/MarryFubenCtrl.h"

namespace game {

void MarryFubenSelectView::init() {
    _uiPath = "src/data/ui/marry/fuben/MarryFubenSelectUI";
    setLayer(sys::Layer::NOTICE);
    on("equipButtonOnClick", [this](engine::Widget& button) { choose(button.getTag()); });
    on("onClickClose", &MarryFubenSelectView::close);
    // The question waits for an answer: a tap outside the dialog neither answers nor closes it.
    ignore("blockTouch");
}

void MarryFubenSelectView::openViewCallBack() {
    const auto& choices = _param.list;
    for (int place = 1; place <= kChoices; ++place) {
        const bool has = static_cast<size_t>(place) <= choices.size();
        setVisible(fmt::format("choice_{}", place), has);
        if (!has) continue;
        // A choice without a row leaves its cell as the layout draws it.
        if (const auto* row = config::DungeonMarryData.DATA1.find(choices[static_cast<size_t>(place - 1)].id)) {
            nested<GameItem>(fmt::format("item_{}", place)).setData(ItemInfo(row->base_id, 1));
        }
    }
}

void MarryFubenSelectView::choose(int place) {
    if (place < 1 || static_cast<size_t>(place) > _param.list.size()) return;
    MarryFubenCtrl::instance->ansterMarrySubject(_param.list[static_cast<size_t>(place - 1)].id);
    close();
}

}  // namespace game
