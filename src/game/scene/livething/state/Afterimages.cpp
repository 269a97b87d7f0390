#include "game/scene/livething/state/Afterimages.h"

#include "data/cfg/ShadowData.h"
#include "game/scene/livething/MainRole.h"
#include "util/MathUtil.h"

namespace game {

namespace {

/// More than a flight across the largest map needs; the server may name a point far beyond it.
constexpr int kMostAfterimages = 256;

}  // namespace

void createShadow(LivethingObj& figure, int preset, Vec2 start, float radians, float distance) {
    const config::ShadowRow* row = config::ShadowData.shadow.find(preset);
    if (!figure.isMainRole() || !row || row->dis <= 0) return;

    std::vector<Vec2> points;
    for (int i = 0; i < kMostAfterimages; ++i) {
        const auto covered = static_cast<float>(i * row->dis);
        if (covered > distance) break;
        points.push_back(util::MathUtil::along(start, radians, covered));
    }
    engine::checkedCast<MainRole>(figure).setShadowInfo(points, preset);
}

}  // namespace game
