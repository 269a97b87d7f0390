// The talk of one story: its lines rise in low in the middle of the screen one after another, and the view closes
// when the last has gone. It catches no touches.
#pragma once

#include <deque>
#include <map>

#include "game/base/BaseView.h"

namespace game {

class PlotItem;

class PlotView final : public ViewWith<int> {
public:
    static constexpr double kLineMs = 2500;
    static constexpr engine::Vec2 kLineStart{460, 30};

    /// Starts the next line.
    void playPlot();
    void itemPlayCom(PlotItem& item);

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    std::deque<int> _talks;
    size_t _lineCount = 0;
    size_t _finished = 0;
    std::map<int, engine::Handle<PlotItem>> _items;
    sys::TimerId _timerId = 0;
};

}  // namespace game
