// The red dots of a two-level tree: by category, from 1, the positions within it, from 1, that have one. A category
// may be marked with no position, for a dot of its own. Reset keeps the storage, so that a check that runs every
// frame fills it again without allocating.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace game {

class TreeDots {
public:
    /// Takes every dot off; categories and positions keep their room.
    void reset() {
        for (Category& category : _categories) {
            category.marked = false;
            category.positions.assign(category.positions.size(), 0);
        }
    }
    /// Gives the category a dot, with none of its positions.
    void mark(int category) { at(category).marked = true; }
    void mark(int category, int position) {
        if (position < 1) throw std::out_of_range("A tree's positions count from 1");
        Category& entry = at(category);
        entry.marked = true;
        if (std::ssize(entry.positions) < position) entry.positions.resize(position, 0);
        entry.positions[position - 1] = 1;
    }
    /// Whether the category has a dot, its own or one of a position.
    bool has(int category) const { return valid(category) && _categories[category - 1].marked; }
    bool has(int category, int position) const {
        if (!valid(category) || position < 1) return false;
        const std::vector<uint8_t>& positions = _categories[category - 1].positions;
        return position <= std::ssize(positions) && positions[position - 1] != 0;
    }
    bool empty() const {
        for (const Category& category : _categories) {
            if (category.marked) return false;
        }
        return true;
    }

private:
    struct Category {
        bool marked = false;
        std::vector<uint8_t> positions;
    };

    bool valid(int category) const { return category >= 1 && category <= std::ssize(_categories); }
    Category& at(int category) {
        if (category < 1) throw std::out_of_range("A tree's categories count from 1");
        if (std::ssize(_categories) < category) _categories.resize(category);
        return _categories[category - 1];
    }

    std::vector<Category> _categories;
};

}  // namespace game
