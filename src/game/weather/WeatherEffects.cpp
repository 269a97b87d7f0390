/*
 * Makes the effect for a kind and an id, then lets each class work one update at a time. A
 * particle weather counts frames up to its spawn interval, takes sprites from its pool and starts
 * their one-shot animations. The end of an animation comes back through a callback to onFinished,
 * which returns the sprite to the pool while the weather runs and destroys it after the stop.
 * Lightning steps through burst and pause on a single frame counter, and darkness keeps its layer
 * under the camera.
 */
#include "game/weather/WeatherEffects.h"

#include <algorithm>

#include "data/cfg/EffectData.h"
#include "engine/base/Random.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/camera/CameraCtl.h"
#include "game/scene/map/MapCtl.h"
#include "util/MathUtil.h"

namespace game {
namespace {

constexpr engine::Vec2 kCornerAnchor{0, 0};
constexpr float kDarkSpare = 30;

// The ends are put in order first, so a span written as 8 to 3 draws from 3 to 8.
int randomBetween(const config::WeatherSpan& span) {
    return engine::Random::instance->between(std::min(span.least, span.most), std::max(span.least, span.most));
}

engine::Vec2 cameraPos() {
    return CameraCtl::instance->getMapCamPos();
}

}  // namespace

// The constructors read their row with at, so the lookup comes first; an id without a row, or a
// kind outside the cases, gives an empty result.
engine::Owned<WeatherEffect> WeatherEffect::make(WeatherKind kind, int id) {
    const auto& data = config::WeatherData;
    switch (kind) {
        case WeatherKind::Rain:
            if (data.rain.find(id)) return engine::make<WeatherRainUtils>(id);
            break;
        case WeatherKind::Snow:
            if (data.snow.find(id)) return engine::make<WeatherSnowUtils>(id);
            break;
        case WeatherKind::Flowers:
            if (data.flower.find(id)) return engine::make<WeatherFlowerUtils>(id);
            break;
        case WeatherKind::Lightning:
            if (data.lightning.find(id)) return engine::make<WeatherLightningUtils>(id);
            break;
        case WeatherKind::Darkness:
            if (data.dark.find(id)) return engine::make<WeatherDarkUtils>(id);
            break;
    }
    return {};
}

// Particle weathers

ParticleWeather::ParticleWeather(int id, const config::ParticleWeatherRow& row,
                                 std::vector<std::pair<std::string, bool>> kinds)
    : WeatherEffect(id), _row(row), _sprites(kinds.size()) {
    for (size_t kind = 0; kind < kinds.size(); ++kind) {
        _sprites[kind].name = std::move(kinds[kind].first);
        _sprites[kind].cornerAnchored = kinds[kind].second;
    }
}

// The first update spawns at once, as the counter starts at 0. With an interval of 3 the spawns
// come on updates 1, 4 and 7. An interval of 0 or less counts as 1, which keeps the remainder
// defined and spawns on every update.
void ParticleWeather::update() {
    if (_frames % std::max(_row.frame_interval, 1) == 0) {
        create();
        _frames = 0;
    }
    ++_frames;
}

void ParticleWeather::create() {
    const int count = randomBetween(_row.random_density);
    engine::Random& random = *engine::Random::instance;
    for (int i = 0; i < count; ++i) {
        const engine::Vec2 camera = cameraPos();
        const auto x = static_cast<int>(camera.x);
        const auto y = static_cast<int>(camera.y);
        const engine::Vec2 point{
            static_cast<float>(random.between(x - kMargin, x + static_cast<int>(engine::kDesignSize.width))),
            static_cast<float>(random.between(y - kMargin, y + static_cast<int>(engine::kDesignSize.height)))};
        place(0, point, pickEffect(0));
    }
}

int ParticleWeather::pickEffect(size_t) const {
    if (_row.eff_id.empty()) return 0;
    return _row
        .eff_id[static_cast<size_t>(engine::Random::instance->between(0, static_cast<int>(_row.eff_id.size()) - 1))];
}

// The created count only grows while the weather runs, so the first 100 calls use it up and later
// ones depend on the pool. A reused sprite keeps the effect it was made with, and effectId is then
// ignored.
bool ParticleWeather::place(size_t kind, engine::Vec2 point, int effectId) {
    SpriteKind& sprites = _sprites[kind];
    if (sprites.created < kMostSprites) {
        createAnim(kind, point, effectId);
        return true;
    }
    if (sprites.idle.empty()) return false;
    WeatherSprite& reused = *sprites.idle.front();
    sprites.idle.pop_front();
    reused.holder->setVisible(true);
    reused.holder->setPosition(point);
    play(kind, reused);
    return true;
}

void ParticleWeather::createAnim(size_t kind, engine::Vec2 point, int effectId) {
    SpriteKind& sprites = _sprites[kind];
    ++sprites.created;
    if (!config::EffectData.effect.find(effectId)) return;
    engine::Node& layer = SceneCtl::instance->getUpEffLayer();
    // A list keeps its elements where they are as others come and go, which the pointers in idle
    // depend on.
    WeatherSprite& sprite = sprites.all.emplace_back();
    sprite.effectId = effectId;
    sprite.anim = engine::make<AnimBase>();
    engine::Node& holder = layer.add<engine::Node>();
    holder.setPosition(point);
    sprite.holder = holder;
    sprite.anim->addTo(holder);
    if (sprites.cornerAnchored) sprite.anim->getAnim().setAnchorPoint(kCornerAnchor);
    play(kind, sprite);
}

void ParticleWeather::play(size_t kind, WeatherSprite& sprite) {
    const config::EffectRow& row = config::EffectData.effect.at(sprite.effectId);
    // The sprites live in a vector that may grow, so the callback finds its sprite by its holder.
    const engine::Node* holder = sprite.holder.get();
    // A sprite released before its animation reports the end is no longer in the list, so the
    // callback finds nothing and does nothing.
    sprite.anim->playEff(fmt::format("res/effect/{}.csprite", row.src), sprite.effectId,
                         {.first = row.sframe, .last = row.eframe, .delay = row.delay},
                         {.isLoop = false, .callback = [this, kind, holder] {
                              auto& all = _sprites[kind].all;
                              const auto found = std::ranges::find_if(
                                  all, [holder](const WeatherSprite& each) { return each.holder.get() == holder; });
                              if (found != all.end()) onFinished(kind, *found);
                          }});
}

void ParticleWeather::onFinished(size_t kind, WeatherSprite& sprite) {
    recycle(kind, sprite);
}

void ParticleWeather::recycle(size_t kind, WeatherSprite& sprite) {
    if (!_isRunning) return release(kind, sprite);
    sprite.holder->setVisible(false);
    _sprites[kind].idle.push_back(&sprite);
}

// The pointer leaves idle before the element it points to is erased. The reference is dead once
// this returns, so callers must not touch the sprite afterwards.
void ParticleWeather::release(size_t kind, WeatherSprite& sprite) {
    SpriteKind& sprites = _sprites[kind];
    std::erase(sprites.idle, &sprite);
    if (sprite.holder) sprite.holder->removeFromParent();
    const auto found = std::ranges::find_if(sprites.all, [&](const WeatherSprite& each) { return &each == &sprite; });
    if (found != sprites.all.end()) sprites.all.erase(found);
}

// Only idle sprites go now; those still playing are released one by one as their animations end,
// since recycle sees the cleared flag. Each release takes its sprite off idle, which ends the
// loop.
void ParticleWeather::dispose() {
    _isRunning = false;
    _frames = 0;
    for (size_t kind = 0; kind < _sprites.size(); ++kind) {
        SpriteKind& sprites = _sprites[kind];
        // Starting the count again leaves room for the splashes of drops still falling, even when
        // the cap had been reached.
        sprites.created = 0;
        while (!sprites.idle.empty()) release(kind, *sprites.idle.front());
    }
}

void ParticleWeather::onRetire() {
    _isRunning = false;
    for (SpriteKind& sprites : _sprites) {
        // The idle pointers lead into all, so they are dropped first.
        sprites.idle.clear();
        for (WeatherSprite& sprite : sprites.all) {
            if (sprite.holder) sprite.holder->removeFromParent();
        }
        sprites.all.clear();
    }
}

bool ParticleWeather::isGone() const {
    return !_isRunning && getLive() == 0;
}

size_t ParticleWeather::getLive() const {
    size_t live = 0;
    for (const SpriteKind& sprites : _sprites) live += sprites.all.size();
    return live;
}

WeatherSnowUtils::WeatherSnowUtils(int id) : ParticleWeather(id, config::WeatherData.snow.at(id), {{"snow", true}}) {}

WeatherFlowerUtils::WeatherFlowerUtils(int id)
    : ParticleWeather(id, config::WeatherData.flower.at(id), {{"flower", true}}) {}

// The order has to match kDrop and kSplash, which index these kinds and, in pickEffect, the row's
// effect ids.
WeatherRainUtils::WeatherRainUtils(int id)
    : ParticleWeather(id, config::WeatherData.rain.at(id), {{"rain1", true}, {"rain2", false}}) {}

int WeatherRainUtils::pickEffect(size_t kind) const {
    const std::vector<int>& effects = _row.eff_id;
    return kind < effects.size() ? effects[kind] : 0;
}

void WeatherRainUtils::onFinished(size_t kind, WeatherSprite& sprite) {
    if (kind == kDrop) {
        // A drop that ends after the stop still splashes; the splash then goes by itself.
        const engine::Vec2 landing = sprite.holder->getPosition();
        if (!MapCtl::instance->isInNoWalkArea(util::MathUtil::changeToGridPos(landing)))
            place(kSplash, landing, pickEffect(kSplash));
    }
    // Comes last, because after the stop it destroys the sprite whose position was read above.
    recycle(kind, sprite);
}

// Lightning

WeatherLightningUtils::WeatherLightningUtils(int id) : WeatherEffect(id), _row(config::WeatherData.lightning.at(id)) {}

// One counter serves both burst and pause. For a fresh effect with loop 6, flash 2 and delay 10,
// update 1 adds the black layer, update 3 turns it white, 5 black, 7 white at the end of the loop,
// and 8 removes it. Updates 9 to 19 wait, and update 20 starts the next burst.
void WeatherLightningUtils::update() {
    if (_isWaiting) {
        if (_frames == _delay) {
            _isWaiting = false;
            _frames = 0;
        } else {
            ++_frames;
        }
        return;
    }
    if (_hasBurst && _layer) {
        if (_frames > _loop) {
            _isWaiting = true;
            _frames = 0;
            _layer->removeFromParent();
            _layer = {};
            return;
        }
        // Ends the burst on white whatever the phase, for one update before the layer goes.
        if (_frames == _loop) {
            setWhite(true);
            ++_frames;
            return;
        }
    }
    if (_layer) {
        if (_frames % std::max(_flash, 1) == 0) {
            _phase = !_phase;
            setWhite(!_phase);
        }
    } else {
        create();
    }
    ++_frames;
}

void WeatherLightningUtils::create() {
    _loop = randomBetween(_row.random_loop_delay);
    _flash = randomBetween(_row.random_flash_delay);
    _delay = randomBetween(_row.random_delay);
    _hasBurst = true;
    auto& layer = SceneCtl::instance->getUpEffLayer().add<engine::LayerColor>(engine::kBlack, engine::kDesignSize);
    // Over the window, not the map: the flash covers the screen wherever the camera is.
    layer.setCameraMask(engine::CameraMask::UI);
    layer.setOpacity(_row.dark_alpha);
    _layer = layer;
}

void WeatherLightningUtils::setWhite(bool white) {
    _layer->setColor(white ? engine::kWhite : engine::kBlack);
    _layer->setOpacity(white ? _row.white_alpha : _row.dark_alpha);
}

std::optional<engine::Color> WeatherLightningUtils::getShown() const {
    if (!_layer) return std::nullopt;
    return _layer->getColor();
}

// Clearing the handle makes a second call do nothing, as when onRetire follows the stop.
void WeatherLightningUtils::dispose() {
    if (_layer) _layer->removeFromParent();
    _layer = {};
}

// Dark

WeatherDarkUtils::WeatherDarkUtils(int id) : WeatherEffect(id) {
    const config::DarkRow& row = config::WeatherData.dark.at(id);
    // The layer is 60 wider and higher than the design size, and update sets it 30 left of and
    // below the camera, so it reaches 30 past each edge.
    const engine::Size size{engine::kDesignSize.width + 2 * kDarkSpare, engine::kDesignSize.height + 2 * kDarkSpare};
    // An alpha of 300 becomes 255; without the clamp the cast would wrap it to 44.
    const engine::Color tint{static_cast<uint8_t>(row.r), static_cast<uint8_t>(row.g), static_cast<uint8_t>(row.b),
                             static_cast<uint8_t>(std::clamp(row.a, 0, 255))};
    auto& layer = SceneCtl::instance->getDownEffLayer().add<engine::LayerColor>(tint, size);
    _layer = layer;
    update();
}

void WeatherDarkUtils::update() {
    if (_layer) _layer->setPosition(cameraPos() - engine::Vec2{kDarkSpare, kDarkSpare});
}

void WeatherDarkUtils::dispose() {
    if (_layer) _layer->removeFromParent();
    _layer = {};
}

}  // namespace game
