// The five kinds of weather as the scene draws them. Rain, snow and flowers throw short one-shot sprites at random
// points around the view and reuse the finished ones; lightning flashes the window black and white in bursts; dark
// lays a tint over the map under its figures. The schedule makes one for each start, calls `update` every frame and
// `dispose` at the stop; a disposed particle weather lives on, drawing nothing new, until its last sprite has ended.
#pragma once

#include <deque>
#include <list>
#include <vector>

#include "data/cfg/Records.h"
#include "data/cfg/WeatherData.h"
#include "engine/base/Object.h"
#include "engine/scene/LayerColor.h"
#include "game/effect/AnimBase.h"

namespace game {

using WeatherKind = config::Weather::Kind;

class WeatherEffect : public engine::Object {
public:
    /// None for a weather id without a record of its kind.
    static engine::Owned<WeatherEffect> make(WeatherKind kind, int id);

    int getId() const { return _id; }
    virtual void update() = 0;
    virtual void dispose() = 0;
    /// Whether nothing of it is left on the screen once disposed.
    virtual bool isGone() const { return true; }

protected:
    explicit WeatherEffect(int id) : _id(id) {}

private:
    int _id;
};

/// One sprite of a particle weather, on a holder that places it, since the sprite itself keeps its row's offset.
struct WeatherSprite {
    engine::Owned<AnimBase> anim;
    engine::Handle<engine::Node> holder;
    int effectId = 0;
};

/// Snow and flowers, and the drops and splashes of rain.
class ParticleWeather : public WeatherEffect {
public:
    static constexpr int kMostSprites = 100;
    /// Spawns fall this far left of and below the view too.
    static constexpr int kMargin = 100;

    void update() override;
    void dispose() override;
    bool isGone() const override;

    /// For the benchmark and the tests: sprites created and waiting in the pool, of the first sprite kind.
    int getCreated() const { return _sprites.front().created; }
    size_t getIdle() const { return _sprites.front().idle.size(); }
    size_t getLive() const;

protected:
    struct SpriteKind {
        std::string name;  ///< The animation's name, before the effect id where each sprite draws one.
        bool cornerAnchored = true;
        int created = 0;
        std::list<WeatherSprite> all;     ///< Every sprite that has not released itself.
        std::deque<WeatherSprite*> idle;  ///< Finished, oldest first.
    };

    /// One sprite kind for each name, anchored at its corner unless told not to be.
    ParticleWeather(int id, const config::ParticleWeatherRow& row, std::vector<std::pair<std::string, bool>> kinds);

    /// One spawn.
    void create();
    /// A sprite of that kind at that map point: a new one under the cap, else the oldest idle one; none without
    /// either. Returns whether one shows.
    bool place(size_t kind, engine::Vec2 point, int effectId);
    virtual int pickEffect(size_t kind) const;
    /// What follows the end of a sprite's animation; by default it goes back to the pool, or away once disposed.
    virtual void onFinished(size_t kind, WeatherSprite& sprite);
    void recycle(size_t kind, WeatherSprite& sprite);

    const config::ParticleWeatherRow& _row;
    std::vector<SpriteKind> _sprites;
    int _frames = 0;
    bool _isRunning = true;

private:
    /// Let go of: every sprite goes at once, falling or not.
    void onRetire() override;
    void createAnim(size_t kind, engine::Vec2 point, int effectId);
    void play(size_t kind, WeatherSprite& sprite);
    void release(size_t kind, WeatherSprite& sprite);
};

class WeatherSnowUtils final : public ParticleWeather {
public:
    explicit WeatherSnowUtils(int id);
};

class WeatherFlowerUtils final : public ParticleWeather {
public:
    explicit WeatherFlowerUtils(int id);
};

/// A drop that ends over walkable ground splashes where it ends.
class WeatherRainUtils final : public ParticleWeather {
public:
    explicit WeatherRainUtils(int id);

    size_t getSplashes() const { return _sprites[kSplash].all.size(); }

private:
    static constexpr size_t kDrop = 0;
    static constexpr size_t kSplash = 1;

    int pickEffect(size_t kind) const override;
    void onFinished(size_t kind, WeatherSprite& sprite) override;
};

class WeatherLightningUtils final : public WeatherEffect {
public:
    explicit WeatherLightningUtils(int id);

    void update() override;
    void dispose() override;

    /// The flash's colour now; none between bursts.
    std::optional<engine::Color> getShown() const;

private:
    void onRetire() override { dispose(); }
    void create();
    void setWhite(bool white);

    const config::LightningRow& _row;
    int _frames = 0;
    bool _phase = true;
    bool _isWaiting = false;
    int _loop = 0, _flash = 1, _delay = 0;
    bool _hasBurst = false;
    engine::Handle<engine::LayerColor> _layer;
};

class WeatherDarkUtils final : public WeatherEffect {
public:
    explicit WeatherDarkUtils(int id);

    void update() override;
    void dispose() override;

private:
    void onRetire() override { dispose(); }

    engine::Handle<engine::LayerColor> _layer;
};

}  // namespace game
