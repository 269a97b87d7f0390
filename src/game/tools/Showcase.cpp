/*
 * Turns a table record into a beauty, figure or effect under a holder node, and undoes it again.
 * show() first resolves the record into a plain form, returns early if that already shows, then
 * clears the old content, remembers the holder's place and scale, and branches on the kind.
 * clear() relies on those remembered values, and the destructor runs it too.
 */
#include "game/tools/Showcase.h"

#include <algorithm>

#include "game/effect/EffectCtl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/Sex.h"

namespace game {
namespace {

constexpr float kShowcasePercent = 100;
constexpr int kShowcaseZ = 1;

/// Kinds 1 to 3 have five numbers, kind 4 six.
constexpr size_t kPlainLength = 5;
constexpr size_t kBySexLength = 6;

float scaleOf(int percent) {
    // 0 becomes 100 and so gives 1.0; 50 gives 0.5.
    return static_cast<float>(percent == 0 ? kShowcasePercent : percent) / kShowcasePercent;
}

}  // namespace

std::vector<int> Showcase::resolve(std::span<const int> record) {
    std::vector<int> resolved(record.begin(), record.end());
    if (record.empty() || record[0] != kFigureBySex) {
        // Short records are padded with zeros, so show() can read indices 1 to 4 unchecked: {3, 7}
        // becomes {3, 7, 0, 0, 0}.
        resolved.resize(std::max(resolved.size(), kPlainLength));
        return resolved;
    }
    resolved.resize(std::max(resolved.size(), kBySexLength));
    const bool isMan = MainRoleVo::instance && MainRoleVo::instance->role_sex == MAN;
    // For a man {4, 11, 12, 30, 40, 80} becomes {2, 11, 30, 40, 80}; without a role the second id
    // is taken.
    return {kFigure, isMan ? resolved[1] : resolved[2], resolved[3], resolved[4], resolved[5]};
}

void Showcase::show(engine::Node& holder, std::span<const int> record, ShowTemplate::Mode figureArt) {
    if (record.empty()) return;
    std::vector<int> wanted = resolve(record);
    if (wanted == _shown && _holder == &holder && figureArt == _figureArt) return;
    // Must precede reading the holder's position and scale: a figure shown before has moved the
    // holder, and its moved place would otherwise be saved as home.
    clear();
    _holder = holder;
    _figureArt = figureArt;
    _homePosition = holder.getPosition();
    _homeScale = holder.getScale();
    _shown = std::move(wanted);
    _shownId = _shown[1];
    if (_shownId == 0) return;

    const engine::Vec2 at{static_cast<float>(_shown[2]), static_cast<float>(_shown[3])};
    switch (_shown[0]) {
        case kBeauty: return showBeauty(holder, _shownId, at, scaleOf(_shown[4]));
        case kFigure: return showFigure(holder, _shownId, at, scaleOf(_shown[4]), figureArt);
        case kEffect:
            _effect =
                EffectCtl::playNormalEff(_shownId, {.position = at, .parent = &holder, .z = kShowcaseZ, .isUI = true});
            return;
        default: return;
    }
}

void Showcase::showBeauty(engine::Node& holder, int id, engine::Vec2 at, float scale) {
    if (const config::BeautyRow* beauty = findBeautyRow(id)) _beauty.show(holder, *beauty, {.at = at, .scale = scale});
}

void Showcase::showFigure(engine::Node& holder, int id, engine::Vec2 at, float scale, ShowTemplate::Mode art) {
    _figure = engine::make<ShowTemplate>(holder, kShowcaseZ);
    _figure->setData({id}, art);
    // The holder itself moves, not the figure, which is why clear() has to restore it.
    holder.setPosition(at);
    holder.setScale(scale);
}

void Showcase::clear() {
    _figure.reset();
    _effect.reset();
    _beauty.clear();
    if (engine::Node* holder = _holder.get()) {
        holder->removeAllChildren();
        holder->setPosition(_homePosition);
        holder->setScale(_homeScale);
    }
    _holder = {};
    _shown.clear();
    _shownId = 0;
}

}  // namespace game
