/*
 * Moves the label's number towards a target by elapsed time, so a late tick changes the steps but
 * not the duration. One repeating timer is made at the first animated change, paused when the
 * target is reached and resumed for the next.
 */
#include "util/NumberScrollUtil.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "sys/Time.h"
#include "sys/TimerManager.h"

namespace util {

namespace {

constexpr int kStepMs = 100;

}  // namespace

NumberScrollUtil::NumberScrollUtil(engine::Node& parent, engine::Vec2 position, const engine::CharMap& map)
    : NumberScrollUtil(parent.add<engine::TextAtlas>("0", map)) {
    _label->setAnchorPoint({0, 0.5});
    _label->setPosition(position);
}

void NumberScrollUtil::setString(int64_t number, bool animate) {
    _to = number;
    if (!animate) return settle();
    // Starting from the shown text lets a change during a scroll carry on from where the label
    // stands.
    _from = engine::parseNumber<double>(getString()).value_or(0);
    _startTime = sys::Time::instance->getNowTime();
    if (_timerId == 0)
        _timerId = _scope.addTimer(
            kStepMs, [this] { tick(); }, sys::kRepeat);
    sys::TimerManager::instance->resumeTimerById(_timerId);
}

void NumberScrollUtil::setString(std::string_view number, bool animate) {
    if (const auto value = engine::parseNumber<int64_t>(number)) return setString(*value, animate);
    engine::logWarning("NumberScrollUtil:setString the param not numbers");
}

void NumberScrollUtil::clean() {
    _scope.end();
    // Zero makes the next animated change create a new timer.
    _timerId = 0;
}

void NumberScrollUtil::tick() {
    if (!_label) return clean();
    const double elapsed = sys::Time::instance->getNowTime() - _startTime;
    if (elapsed >= _scrollTime) return settle();
    // From 0 to 101, half the time gives 50.5, shown as 50. A scroll time of zero has settled
    // above, before the division.
    _label->setString(fmt::format("{:.0f}", std::floor(std::lerp(_from, _to, elapsed / _scrollTime))));
}

void NumberScrollUtil::settle() {
    // Written from the integer, so the final number is exact even where a double would round it.
    _label->setString(std::to_string(_to));
    sys::TimerManager::instance->pauseTimerById(_timerId);
}

}  // namespace util
