// The buffs of the player and of other figures.
#pragma once

#include "game/base/BaseCtrl.h"

namespace proto {
struct U13040;
struct U13041;
struct U13042;
}  // namespace proto

namespace game {

class BuffCtrl final : public BaseCtrl<BuffCtrl> {
public:
    void onAddBuff(const proto::U13040& buff);
    void onUpdateBuff(const proto::U13041& buff);
    void onRemoveBuff(const proto::U13042& buff);
};

}  // namespace game
