/*
 * Plays frame animations on one pooled sprite, from a model row or from a numbered range of
 * frames. Both ways of playing record their source and pass through begin, which stops the old
 * frames and requests the sheet; once that is there, loadCom builds the animation, places the
 * sprite and runs it. Later steps read the source, options and path from the object's fields, so
 * these must be set before the request. An animation that does not loop finishes in onEnd, whether
 * it played, had no art or was concealed.
 */
#include "game/effect/AnimBase.h"

#include "data/cfg/EffectData.h"
#include "data/cfg/ModelData.h"
#include "engine/action/Actions.h"
#include "engine/action/Animate.h"
#include "engine/base/Log.h"
#include "engine/sheet/Sheet.h"
#include "sys/CSpriteConst.h"
#include "sys/PathDefine.h"
#include "util/RetainedObjects.h"

namespace game {
namespace {

namespace action = engine::action;

// Used for a range that gives no delay of its own: ten such frames last 1.1 seconds.
constexpr int kDefaultDelayMs = 110;
/// How long an animation without art is taken to last, so that whatever waits for its end goes on.
constexpr double kMissingSeconds = 0.5;
/// Marks the playing of frames among the sprite's actions.
constexpr int kPlayTag = 1;

const config::ModelRow* findModel(const ModelKey& key) {
    const auto name =
        sys::PathDefine::getAnimKeyName(key.resId, std::string(key.action) + key.suffix, key.dir, key.fallback);
    return name ? config::ModelData.model.find(*name) : nullptr;
}

engine::Animation createAnimate(std::string_view path, const FrameRange& frames) {
    const auto& sheets = *sys::CSpriteManager::instance;
    const std::vector<int> delay = frames.delay.empty() ? std::vector{kDefaultDelayMs} : frames.delay;
    return frames.list.empty() ? sheets.createAnimateByInfo(path, frames.first, frames.last, delay)
                               : sheets.createAnimateByList(path, frames.list, delay);
}

/// The frames that an animation shows, by name.
std::vector<std::string> frameNames(const std::vector<int>& numbers) {
    std::vector<std::string> names;
    names.reserve(numbers.size());
    for (const int number : numbers) {
        // A step numbered 0 names no picture, so {3, 0, 4} asks for 3.png and 4.png only.
        if (number != 0) names.push_back(fmt::format("{}.png", number));
    }
    return names;
}

std::vector<int> numbersOf(const std::vector<config::FrameStep>& steps) {
    std::vector<int> numbers;
    numbers.reserve(steps.size());
    for (const config::FrameStep& step : steps) numbers.push_back(step.frame);
    return numbers;
}

/// None for a range that no animation can have, which fails as it is played.
std::vector<int> numbersOf(const FrameRange& frames) {
    if (!frames.list.empty()) return frames.list;
    constexpr int64_t kMostFrames = 1000;
    // Widened before subtracting, so that extreme bounds cannot overflow. 1 to 1000 is still
    // listed; 1 to 1001 gives none. A range whose end lies before its start also comes out empty,
    // through the loop.
    if (int64_t{frames.last} - frames.first >= kMostFrames) return {};
    std::vector<int> numbers;
    for (int64_t number = frames.first; number <= frames.last; ++number) numbers.push_back(static_cast<int>(number));
    return numbers;
}

}  // namespace

void AnimBase::playAnim(std::string_view path, const ModelKey& key, AnimOptions options) {
    _keyName = key;
    _model = findModel(key);
    _effectId.reset();
    util::RetainedObjects::record(*this, [&] { return fmt::format("AnimBase:playAnim{}", path); });
    begin(path, std::move(options));
}

void AnimBase::playEff(std::string_view path, int effectId, FrameRange frames, AnimOptions options) {
    _keyName = {};
    // Model and effect id exclude each other; a model left from an earlier playAnim would
    // otherwise set the scale and offset.
    _model = nullptr;
    _effectId = effectId;
    options.frames = std::move(frames);
    util::RetainedObjects::record(*this, [&] { return fmt::format("AnimBase:playEff{}", path); });
    begin(path, std::move(options));
}

void AnimBase::begin(std::string_view path, AnimOptions options) {
    if (_isDispose) return;
    _path = path;
    // Replacing the options also drops the earlier animation's end callback without running it.
    _options = std::move(options);
    _hasEnded = false;
    // Emptied so that rePlay does nothing while the new sheet loads, instead of bringing back the
    // old frames.
    _animate.steps.clear();
    // The last frame of the animation before stays until the new one starts.
    stopAnim();
    requestSheet();
}

void AnimBase::requestSheet() {
    if (_isConceal) {
        _sheet.unLoad();
        showDefault();
        // The end callback runs inside the call that asked for the animation, so a caller must be
        // ready for it before that call returns.
        if (!_options.isLoop) onEnd();
        return;
    }

    auto& sheets = *sys::CSpriteManager::instance;
    const sys::SheetOptions caching{.cacheTime = getCacheType(_options.roleCache), .priority = _options.priority};
    std::vector<std::string> frames;
    // Explicit frames win over those of the model row, here and again in loadCom, so the pictures
    // requested match the ones played.
    if (_options.frames) {
        frames = frameNames(numbersOf(*_options.frames));
    } else if (_model) {
        frames = frameNames(numbersOf(_model->steps()));
    }
    const bool isLoaded = sheets.hasLoaded(_path);
    // For frames played by effect id, a true result lets the animation start within this call;
    // loadCom is then called directly and the request carries no callback.
    if (_effectId && sheets.loadPages(_path, frames, caching.priority)) {
        _sheet = sheets.loadAsset(_path, {}, caching);
        return loadCom();
    }
    // Until the pages of a sheet in pages come, the frame before stays.
    if (_options.showDefault && !isLoaded) showDefault();
    _sheet = sheets.loadAsset(
        _path, [this](engine::Sheet*) { loadCom(); }, caching, std::move(frames));
}

void AnimBase::loadCom() {
    if (_options.frames) {
        _animate = createAnimate(_path, *_options.frames);
    } else if (_model) {
        _animate = sys::CSpriteManager::instance->createAnimate(_path, *_model);
    }
    setCfgVal();

    if (_animate.steps.empty()) {
        engine::logWarning(
            "AnimBase:runAnim动画不存在··· {} {}", _path,
            _effectId ? std::to_string(*_effectId)
                      : fmt::format("{}_{}{}_{}", _keyName.resId, _keyName.action, _keyName.suffix, _keyName.dir));
        // A looping animation has no end to report, so without art it only leaves the warning.
        if (!_options.isLoop) endAfter(kMissingSeconds);
        return;
    }
    runAnim();
    // Calls a copy, since the callback may replace itself or dispose this object, which clears the
    // member.
    if (const auto onStarted = _loadComCallBack) onStarted();
}

void AnimBase::setCfgVal() {
    // With neither a model nor an effect row the offset stays empty, and placeSprite leaves the
    // sprite where it is.
    _offset.reset();
    if (_model) {
        _anim->setScale({config::scaleFactor(_model->scalex), config::scaleFactor(_model->scaley)});
        _offset = engine::Vec2{_model->offx, _model->offy};
    } else if (const config::EffectRow* effect = _effectId ? config::EffectData.effect.find(*_effectId) : nullptr) {
        _offset = engine::Vec2{effect->offx, effect->offy};
    }
    placeSprite();
}

void AnimBase::placeSprite() {
    // Mirrored art needs a mirrored offset: (12, 30) becomes (-12, 30).
    if (_offset) _anim->setPosition(isFlippedX() ? -_offset->x : _offset->x, _offset->y);
}

void AnimBase::runAnim() {
    // Clears a run or a pending end under the same tag, so that two never work on the sprite
    // together.
    stopAnim();
    // Shown at once, so that the frame never lags behind the offset that belongs to it.
    _anim->setSpriteFrame(_animate.steps.front().frame);
    engine::ActionPtr frames = action::animate(_animate);
    _anim->runAction(_options.isLoop ? action::forever(std::move(frames))
                                     : action::sequence(std::move(frames), action::call([this] { onEnd(); })),
                     kPlayTag);
}

void AnimBase::endAfter(double seconds) {
    _anim->runAction(action::sequence(action::delay(seconds), action::call([this] { onEnd(); })), kPlayTag);
}

void AnimBase::onEnd() {
    _hasEnded = true;
    // The callback is taken out before it is called, so it runs once at most and may itself start
    // another animation or set a new callback.
    if (const auto callback = std::exchange(_options.callback, {})) callback();
}

void AnimBase::setEndCallback(std::function<void()> callback) {
    if (_isDispose) return;
    _options.callback = std::move(callback);
    // A looping animation would never reach its end, so it gets a scheduled one too. Going through
    // an action keeps the callback from running inside this call.
    if (_hasEnded || _options.isLoop) endAfter(0);
}

void AnimBase::rePlay() {
    if (!_animate.steps.empty()) runAnim();
}

void AnimBase::stopAnim() {
    // After dispose the sprite has been given back, so there may be none to stop.
    if (_anim) _anim->stopActionByTag(kPlayTag);
}

void AnimBase::setConceal(bool isConceal) {
    // Before the first request only the flag is kept; requestSheet reads it when something is
    // played.
    if (std::exchange(_isConceal, isConceal) == isConceal || _path.empty()) return;
    _options.showDefault = false;
    _options.roleCache.reset();
    // Starts over from the kept path and a copy of the options. An end callback that has already
    // run is gone from them and does not run again.
    begin(_path, _options);
}

void AnimBase::showDefault() {
    const auto& sheets = *sys::CSpriteManager::instance;
    const engine::SpriteFrame* frame = sheets.getSpriteFrame("res/newui/common.csprite", "default_model.png");
    if (!frame) return;
    _anim->setSpriteFrame(*frame);
    // It stands on the figure's feet, wherever the art before it lay.
    _offset = engine::Vec2{0, frame->size.height / 2};
    _anim->setScale(1);
    placeSprite();
}

double AnimBase::getCacheType(std::optional<bool> roleCache) const {
    namespace CacheType = sys::CacheType;
    // The order decides: noCache beats all else, the player's own art beats the screen setting,
    // and only then does an explicit false differ from no value. In a screen, false therefore
    // gives UI_MODEL.
    if (_noCache) return CacheType::DEFAULT;
    if (roleCache.value_or(false)) return CacheType::ROLE_MODEL;
    if (_isUI) return CacheType::UI_MODEL;
    return roleCache ? CacheType::OTHER_MODEL : CacheType::NORMAL;
}

void AnimBase::setFlippedX(bool flipped) {
    if (flipped == isFlippedX()) return;
    _anim->setFlippedX(flipped);
    placeSprite();
}

void AnimBase::dispose() {
    // Set first, as begin and setEndCallback refuse work from here on. Callbacks still held are
    // dropped below without being run.
    _isDispose = true;
    stopAnim();
    _anim.takeBack();
    _sheet.unLoad();
    _options = {};
    _loadComCallBack = {};
    _animate.steps.clear();
}

}  // namespace game
