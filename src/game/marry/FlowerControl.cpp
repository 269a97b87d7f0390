/*
 * Supplies the flower's own steps to the shower it derives from. begin picks the configuration
 * row, spawnAt turns it into petals for a frame, and end drops the row and the love effect.
 * spawnAt and both create methods dereference _row, so they need a begin that returned a time and
 * no end since.
 */
#include "game/marry/FlowerControl.h"

#include "game/effect/EffectCtl.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

const FlowerRainRegistration<FlowerControl> kRain;

constexpr int kRains = 1;
constexpr int kShowsLove = 1;
constexpr float kRedScale = 0.8f;
/// The middle of the design screen.
constexpr engine::Vec2 kLovePlace{640, 360};

}  // namespace

std::optional<int> FlowerControl::begin(uint32_t flower) {
    const config::MarryTables::Flower* row = config::MarryData.flower.find(static_cast<int>(flower));
    // An unknown flower, or one whose row asks for no rain, is refused before any state changes.
    if (!row || row->play_eff != kRains) return std::nullopt;
    _row = row;
    if (row->show_love == kShowsLove) {
        _love = EffectCtl::playNormalEff(
            kLoveEffect,
            {.position = kLovePlace, .parent = &sys::LayerManager::instance->getBarrageLayer(), .isUI = true});
    }
    return row->play_time;
}

int FlowerControl::spawnAt(int frame) {
    int made = 0;
    // The sum counts petals, not bursts: one pink petal and two red bursts give at most 1 + 2 * 3
    // = 7.
    for (int i = showerCountAt(_row->pink_num, frame); i > 0; --i) made += create1();
    for (int i = showerCountAt(_row->red_num, frame); i > 0; --i) made += create2();
    return made;
}

int FlowerControl::create1() const {
    return dropShowerParticle({.effId = kPinkEffect, .dropTime = _row->drop_time, .moveRound = _row->move_round});
}

int FlowerControl::create2() const {
    int made = 0;
    for (int petal = 0; petal < kPetalsPerBurst; ++petal) {
        made += dropShowerParticle(
            {.effId = kRedEffect, .scale = kRedScale, .dropTime = _row->drop_time, .moveRound = _row->move_round});
    }
    return made;
}

void FlowerControl::end() {
    if (Effect* love = _love.get()) love->remove();
    _love = {};
    _row = nullptr;
}

}  // namespace game
