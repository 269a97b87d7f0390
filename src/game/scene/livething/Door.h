// A transfer gate, which takes the player's role away once it has stood near for a moment.
#pragma once

#include "game/scene/livething/Obj.h"

namespace game {

class Door final : public Obj {
public:
    explicit Door(ObjVoPtr vo) : Obj(LivethingType::DOOR, std::move(vo)) {}

    /// Throws when the record's `base_id` has no row.
    void init() override;
    void loop(float dt, double ct) override;

private:
    void checkAoi(float dt);
    void doActiveAction();

    bool _isEnterDoor = false;
    std::optional<float> _enterTime;  ///< Seconds in range; none once the door has acted on this stay.
};

}  // namespace game
