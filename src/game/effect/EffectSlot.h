// Where an owner keeps an effect that it wants to move or end later, without the effect's whole header.
#pragma once

#include <utility>

#include "engine/base/Object.h"

namespace game {

class Effect;

/// Holds at most one effect, and removes it when given another, when reset and when destroyed:
///
///     _glow = EffectCtl::playUiEff(30004, bar);
class EffectSlot {
public:
    EffectSlot() = default;
    EffectSlot(engine::Handle<Effect> effect) : _effect(std::move(effect)) {}
    EffectSlot(EffectSlot&& other) noexcept : _effect(std::exchange(other._effect, {})) {}
    EffectSlot& operator=(EffectSlot other) noexcept {
        std::swap(_effect, other._effect);
        return *this;
    }
    ~EffectSlot() { reset(); }

    void reset();
    /// Null when the slot is empty or its effect has ended.
    Effect* get() const;
    explicit operator bool() const { return get() != nullptr; }
    Effect* operator->() const { return &*_effect; }

private:
    engine::Handle<Effect> _effect;
};

}  // namespace game
