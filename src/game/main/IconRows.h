// Two rows of icons that grow from right to left, in the order of their `pos`.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace game {

class IconRows {
public:
    // The range of `pos` in the second row. A lower one is in the first row, and the icon of a higher one is hidden.
    static constexpr int kSecondRowFirst = 21;
    static constexpr int kSecondRowLast = 30;

    IconRows() = default;
    /// Takes the right ends of the rows.
    IconRows(engine::Vec2 first, engine::Vec2 second) : _first(first), _second(second) {}

    /// An icon is known by its node's name. Unless it heads its row, it stands `drop` lower.
    void add(engine::Node& icon, int pos, float drop = 0);
    /// Ends the icon, if there is one of that name.
    void remove(std::string_view name);
    engine::Node* find(std::string_view name) const;

private:
    struct Entry {
        engine::Handle<engine::Node> icon;
        int pos = 0;
        float drop = 0;
    };

    void layOut();

    std::vector<Entry> _entries;
    engine::Vec2 _first, _second;
};

}  // namespace game
