// Something that the player's figure is made to do over several frames. An operation lives in an `OperateSlot`, the
// action queue's or its parent's, which starts it and steps it; letting go of it quits it.
//
// That may happen inside its own `start` or `update`, as when a walk's callback begins automatic battle. The operation
// then stays intact until the end of the frame, and whatever it still reports is ignored.
#pragma once

#include "sys/Scoped.h"

namespace game {

enum class Progress { Running, Done, Failed };

class Operate : public sys::Scoped {
protected:
    /// False when it cannot begin. The player's figure exists in this call and in `update`.
    virtual bool start() = 0;
    /// Once a frame, from the frame after `start`. By default the work is done in `start`.
    virtual Progress update(float /*dt*/) { return Progress::Done; }
    /// Runs once after `start`, however the operation ends.
    virtual void quit() {}

    void onRetire() override;

private:
    friend class OperateSlot;

    bool _hasStarted = false;
};

/// Holds at most one operation, which has started.
class OperateSlot {
public:
    /// Quits the present operation and starts this one. False when it does not start, and the slot is then empty.
    bool run(engine::Owned<Operate> operation);
    template <class T, class... Args>
    bool run(Args&&... args) {
        return run(engine::make<T>(std::forward<Args>(args)...));
    }

    /// Steps the operation, and quits it when it ends or throws. An empty slot has failed.
    Progress update(float dt);
    /// An operation that is put in while the old one quits is kept.
    void clear() { _operation.reset(); }
    /// Clears for good: nothing starts in this slot again.
    void close();

    explicit operator bool() const { return _operation != nullptr; }
    /// The operation, when it is of this class.
    template <class T>
    const T* find() const {
        return dynamic_cast<const T*>(_operation.get());
    }

private:
    bool holds(const Operate& operation) const { return _operation.get() == &operation; }

    engine::Owned<Operate> _operation;
    bool _isClosed = false;
};

/// An operation that works through others, one at a time. The running one is quit before its parent.
class OperateParent : public Operate {
protected:
    void onRetire() override;

    OperateSlot _curOperate;
};

}  // namespace game
