#include "game/vip/VipProgress.h"

#include <algorithm>
#include <cmath>

#include "data/cfg/Lang.h"
#include "engine/ui/LoadingBar.h"
#include "game/base/LayoutOwner.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/vip/VipCtrl.h"
#include "game/vip/VipTexts.h"
#include "util/layout/Placement.h"

namespace game {
namespace {

constexpr int kFull = 100;

}  // namespace

VipProgress vipProgress(const VipModel& model, int level, int64_t total) {
    VipProgress line{.level = level};
    if (const config::VipRow* next = model.getVipLevelCfg(level + 1)) {
        line.nextLevel = next->lev;
        line.owned = total;
        line.needed = next->gold;
        line.remaining = next->gold - total;
        // A level that asks for nothing is reached at once: a full bar rather than a division by nothing.
        line.percent =
            next->gold <= 0
                ? kFull
                : static_cast<int>(std::clamp<double>(
                      std::floor(static_cast<double>(total) / static_cast<double>(next->gold) * kFull), 0, kFull));
        return line;
    }
    // The top level, or a level past the table: the highest row that the level has reached.
    const config::VipRow* top = model.getVipLevelCfg(std::min(level, model.getMaxVipLevel()));
    line.owned = line.needed = top ? top->gold : 0;
    return line;
}

void drawVipProgress(const LayoutOwner& owner) {
    if (!MainRoleVo::instance || !VipCtrl::instance) return;
    const MainRoleVo& role = *MainRoleVo::instance;
    const VipProgress line = vipProgress(VipCtrl::instance->getModel(), role.vip_lev, role.charge + role.vip_exp);
    owner.setText("textCurLevel", std::to_string(line.level));
    owner.get<engine::LoadingBar>("vip_bar").setPercent(static_cast<float>(line.percent));
    owner.setText("textProgress", std::to_string(line.owned) + "/" + std::to_string(line.needed));
    const bool below = line.nextLevel.has_value();
    owner.setVisible("textNextLevel", below);
    owner.setVisible("imgRightVip", below);
    owner.setVisible("need_mc", below);
    owner.setVisible("max_txt", !below);
    if (below) {
        owner.setText("textNextLevel", std::to_string(*line.nextLevel));
        owner.setText("need_gold_txt", std::to_string(line.remaining));
        util::reflow(owner.node("need_mc"));
    } else {
        owner.setText("max_txt", config::lang[VipTexts::kTopLevel]);
    }
}

}  // namespace game
