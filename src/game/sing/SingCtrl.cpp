#include "game/sing/SingCtrl.h"

#include <cmath>

#include "data/cfg/SingData.h"
#include "data/proto/proto_130.h"
#include "game/effect/EffectCtl.h"
#include "sys/Time.h"

namespace game {
namespace {

const sys::ModuleRegistration<SingCtrl> kModule("sing");

}  // namespace

void SingCtrl::init() {
    registerGameNetCallback(&SingCtrl::onSingList);
}

// Every warning and every effect of one gets its own timer, so two warnings at one point show twice. An end already
// past is drawn all the same and taken away at the next tick.
void SingCtrl::onSingList(const proto::U13051& message) {
    for (const proto::U13051::Warning& warning : message.list) {
        const auto nowMs = static_cast<int64_t>(std::floor(sys::Time::instance->getServerMS() * 1000));
        const int64_t remaining = static_cast<int64_t>(warning.end_ms) - nowMs;
        const config::SingRow* row = config::SingData.sing.find(static_cast<int>(warning.skill_id));
        if (!row) continue;
        const engine::Vec2 point{static_cast<float>(warning.x), static_cast<float>(warning.y)};
        for (const int effect : row->eff_id) {
            engine::Handle<Effect> shown = EffectCtl::playNormalEff(effect, {.position = point});
            addTimer(static_cast<double>(remaining), [shown] {
                if (Effect* alive = shown.get()) alive->remove();
            });
        }
    }
}

}  // namespace game
