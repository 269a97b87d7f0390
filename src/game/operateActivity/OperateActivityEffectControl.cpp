/*
 * Drops the particles of a shower as the effect table describes them; begin sets the row that
 * spawnAt reads, so spawnAt needs a begin that returned a time.
 */
#include "game/operateActivity/OperateActivityEffectControl.h"

#include "data/cfg/ActSrvEffectData.h"

namespace game {
namespace {

constexpr int kPlayed = 1;

}  // namespace

std::optional<int> OperateActivityEffectControl::begin(uint32_t eff) {
    const config::EffectRainRow* row = config::ActSrvEffectData.actEff.find(static_cast<int>(eff));
    // Returning nothing refuses the shower and leaves the previous row as it was.
    if (!row || row->play_eff != kPlayed) return std::nullopt;
    _row = row;
    return row->play_time;
}

int OperateActivityEffectControl::spawnAt(int frame) {
    // Only the table's first kind of particle is shown.
    int made = 0;
    for (int i = showerCountAt(_row->pink_num, frame); i > 0; --i) {
        made += dropShowerParticle({.effId = _row->eff_id, .dropTime = _row->drop_time, .moveRound = _row->move_round});
    }
    return made;
}

}  // namespace game
