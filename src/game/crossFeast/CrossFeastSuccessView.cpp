#include "game/crossFeast/CrossFeastSuccessView.h"

#include "data/cfg/FeastData.h"
#include "data/cfg/Lang.h"
#include "game/crossFeast/CrossFeastCtrl.h"
#include "game/crossFeast/CrossFeastTexts.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/map/MapCtl.h"

namespace game {

void CrossFeastSuccessView::init() {
    _uiPath = "src/data/ui/crossFeast/CrossFeastSuccessUI";
    on("onClickClose", [this] { close(); });
    on("onClickBtn", &CrossFeastSuccessView::onClickBtn);
}

// A table reported before any feast was asked for in this run names the feast itself in place of a grade.
void CrossFeastSuccessView::openViewCallBack() {
    const std::optional<int> type = CrossFeastCtrl::instance->getType();
    const config::FeastGradeRow* grade = type ? config::FeastData.grade(*type) : nullptr;
    setText("desc", config::lang.format(CrossFeastTexts::kHeldTable,
                                        grade ? grade->name : config::lang[CrossFeastTexts::kTitle]));
}

// The gather finds the table by its server id once the walk has arrived; the player's setting decides the fly shoes.
void CrossFeastSuccessView::onClickBtn() {
    const proto::FeastTable& table = getParam();
    const Int64 tableId = table.mon_id;
    OperateCtl::instance->doFindWayToScenePos(MapCtl::instance->curId(),
                                              {static_cast<float>(table.x), static_cast<float>(table.y)},
                                              {.callback = [tableId] { OperateCtl::instance->doGather(tableId); }});
    close();
}

}  // namespace game
