// One line of a story's talk: a bubble with the speaker's head that rises in, stays and rises away.
#pragma once

#include <functional>

#include "game/base/UITemplate.h"

namespace game {

class PlotItem final : public UITemplate {
public:
    using Callback = std::function<void(PlotItem&)>;

    /// `callback` runs when the line has gone.
    void setData(int talkId, Callback callback);
    int talkId() const { return _talkId; }

private:
    void init() override;

    int _talkId = 0;
};

}  // namespace game
