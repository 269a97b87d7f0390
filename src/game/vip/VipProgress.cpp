#include "game/vip/VipProgress.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

/// The sum or the difference, held at the ends of the range where a server's numbers would overflow it.
int64_t clampedSum(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}
int64_t clampedDifference(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace

VipProgress vipProgress(const VipModel& model, int level, int64_t total) {
    VipProgress line{.level = level};
    // A level at or past the top has no next one (and a level from a hostile server must not overflow).
    const config::VipRow* next = level < model.getMaxVipLevel() ? model.getVipLevelCfg(level + 1) : nullptr;
    if (next) {
        line.nextLevel = next->lev;
        line.owned = total;
        line.needed = next->gold;
        line.remaining = clampedDifference(next->gold, total);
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
    const VipProgress line =
        vipProgress(VipCtrl::instance->getModel(), role.vip_lev, clampedSum(role.charge, role.vip_exp));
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
