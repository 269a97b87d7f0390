// The function menu, whose icons fan out from the bottom right corner in place of the skill bar: a bottom row, a column
// and an upper row.
#pragma once

#include <vector>

#include "game/base/HudTypes.h"
#include "game/base/UITemplate.h"

namespace game {

class BasicPanel final : public UITemplate {
public:
    /// Puts an icon in the next free place for its `pos`, so add them in that order.
    void addButton(const FuncButtonRow& row);
    /// Adds an icon among the others, which slide aside; it stays hidden with `fly`. Null when it is there already.
    engine::Node* addButtonByMove(const FuncButtonRow& row, bool fly);
    engine::Node* getButton(std::string_view atom) const;

    // Each takes over from a slide that is under way, whose `done` never runs.
    void show(std::function<void()> done);
    void hide(std::function<void()> done);

private:
    struct Icon {
        engine::Handle<engine::Node> button;
        int pos = 0;
        engine::Vec2 home;
    };
    /// The next free places, counted from the corner.
    struct Cursor {
        int row = 0;
        int column = 0;
        int upperRow = 1;
    };

    void init() override { _uiPath = "src/data/ui/main/BasicPanel"; }
    engine::Node* createButton(const FuncButtonRow& row);
    engine::Vec2 takePlace(const Icon& icon);
    void slide(bool isOut, std::function<void()> done);

    std::vector<Icon> _icons;
    Cursor _next;
};

}  // namespace game
