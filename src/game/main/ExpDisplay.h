// The experience bar along the bottom edge, and the box above it that tells the rate of gain during a long fight.
#pragma once

#include <optional>
#include <string>

#include "sys/Module.h"

namespace game {

class LayoutOwner;

class ExpDisplay final : public sys::Module {
public:
    explicit ExpDisplay(LayoutOwner& frame) : _frame(frame) {}

    /// "9999", "1.0万" or "1亿2345万".
    static std::string figureText(int64_t exp);

private:
    void init() override;
    void updateExp();
    void onFigure(int64_t exp);
    void onSecond();
    void layOutBox(int64_t exp);

    LayoutOwner& _frame;
    int _fightSeconds = 0;
    int _idleSeconds = 0;
    std::optional<int64_t> _figure;
};

}  // namespace game
