// Gathering an object, and walking up to it first.
#pragma once

#include "game/operate/OperateSequence.h"

namespace game {

class OperateGather final : public OperateSequence {
public:
    explicit OperateGather(int objId) : _objId(objId) {}

private:
    bool plan() override;

    int _objId;
};

/// Gathers from where the figure stands. Only the server knows whether that succeeded, so every end counts as failed.
class OperateGatherBase final : public Operate {
public:
    explicit OperateGatherBase(int objId) : _objId(objId) {}

private:
    bool start() override;
    Progress update(float dt) override;

    int _objId;
};

/// Whether the last gathering has only just ended. Automatic battle pauses before it begins the next.
bool hasJustGathered();

}  // namespace game
