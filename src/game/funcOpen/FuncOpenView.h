// The pop-ups that announce what the player has gained, one after another.
#pragma once

#include <deque>
#include <optional>

#include "data/cfg/FunOpenData.h"
#include "game/base/BaseView.h"

namespace game {

struct FuncOpenRecord : config::UnlockPopUp {
    // The models that show something other than a function; `target` is its id.
    static constexpr int kFashion = 5;
    static constexpr int kTotem = 6;
    static constexpr int kTitle = 8;
    static constexpr int kBeauty = 9;

    std::optional<int> id = {};  ///< Of the unlock, or of the opening activity.
};

class FuncOpenView final : public BaseView {
public:
    void open();
    void addToList(FuncOpenRecord record);
    /// Starts the next pop-up, unless one is showing.
    void showFrame();
    /// Those that have not started yet.
    const std::deque<FuncOpenRecord>& getQueue() const { return _queue; }

private:
    std::deque<FuncOpenRecord> _queue;
};

}  // namespace game
