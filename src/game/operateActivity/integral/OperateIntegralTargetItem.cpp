/*
 * Draws one task from the copy bound to it and, on a tap, sends the player to where the task is
 * done. The jump first passes the unlock check, then follows the destination of the task's kind.
 */
#include "game/operateActivity/integral/OperateIntegralTargetItem.h"

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/TaskJump.h"
#include "game/operateActivity/integral/IntegralTexts.h"
#include "util/tools/PictureName.h"

namespace game {
namespace {

constexpr std::string_view kIconSheet = "res/newui/openActivityIcon.csprite";

}  // namespace

void OperateIntegralTargetItem::init() {
    _uiPath = "src/data/ui/operateActivity/OperateIntegralTargetItem";
    on("onBtnClick", &OperateIntegralTargetItem::onBtnClick);
}

void OperateIntegralTargetItem::openViewCallBack() {
    draw();
}

void OperateIntegralTargetItem::reset(IntegralTask task) {
    _param = std::move(task);
    draw();
}

void OperateIntegralTargetItem::draw() {
    const proto::U30854::Task& task = _param.task;
    // The completions are read from the model at each draw, while the flag that disables the
    // button below was fixed when the page prepared its tasks.
    const proto::ActProgress* progress =
        OperateActivityCtrl::instance->model().getIntegralTargetProgress(_param.act_id, task.id);
    setText("descText",
            config::lang.format(IntegralTexts::kTaskLine, task.jifen, progress ? progress->value : 0, task.count));
    button("goBtn").setEnabled(!_param.his);
    const std::optional<std::string> icon = util::Tools::plainPictureName(task.icon);
    // Visibility is set both ways because a rebound row may have had its icon hidden by the task
    // before.
    setVisible("iconImg", icon.has_value());
    if (icon) image("iconImg").loadCSprite(kIconSheet, *icon + ".png");
}

void OperateIntegralTargetItem::onBtnClick() {
    // A locked destination ends the tap here, before any jump is worked out.
    if (!TaskJump::unlocked(_param.cfgId)) return;
    TaskJump::run(IntegralRules::gotoOf(_param.task.type));
}

}  // namespace game
