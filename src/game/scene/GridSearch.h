// The best-first search that both grid finders run: the open list, the table of visited cells and the limit. A finder
// supplies the successors of a node, their costs and the estimate.
#pragma once

#include "game/scene/GridPath.h"
#include "util/HeapEx.h"

namespace game {

/// A search gives up after taking this many nodes from its open list.
inline constexpr int kSearchLimit = 9999;

template <class Cost>
class GridSearch {
public:
    struct Node {
        GridPos cell;
        Cost g = 0;  ///< From the start.
        Cost f = 0;  ///< With the estimate to the target.
        const Node* parent = nullptr;
        int index = 0;  ///< The slot in the open list.
        bool closed = false;

        bool operator<(const Node& other) const { return f < other.f; }
    };

    /// The nodes' cells from `from` to `to`. `expand(node)` calls `offer` for each successor of the node.
    template <class Expand>
    std::optional<std::vector<GridPos>> findPath(const config::MapConfig& map, GridPos from, GridPos to,
                                                 Expand expand) {
        // The start may be blocked or just outside the map, but from farther away no step leads in.
        const bool canStepIn = from.x >= 0 && from.x <= map.gzMaxX + 1 && from.y >= 0 && from.y <= map.gzMaxY + 1;
        if (!canStepIn || !map.hasCode(to)) return std::nullopt;

        reset(map);
        _open.push(createNode(from, 0, 0, nullptr));
        for (int taken = 0; taken < kSearchLimit; ++taken) {
            Node* const node = _open.pop();
            if (!node) break;
            node->closed = true;
            if (node->cell == to) return backtrace(*node);
            expand(*node);
        }
        return std::nullopt;
    }

    /// Makes `parent` the way to a walkable cell, unless the cell has been reached as cheaply already.
    void offer(const Node& parent, GridPos cell, Cost stepCost, Cost estimate) {
        const Cost g = parent.g + stepCost;
        Node* const node = _visited[slotOf(cell)];
        if (!node) {
            _open.push(createNode(cell, g, g + estimate, &parent));
        } else if (!node->closed && g < node->g) {
            node->g = g;
            node->f = g + estimate;
            node->parent = &parent;
            _open.update(node->index);
        }
    }

private:
    /// Costs as much as the last search did, whatever the size of the map.
    void reset(const config::MapConfig& map) {
        for (const Node& node : _nodes) _visited[slotOf(node.cell)] = nullptr;
        _nodes.clear();
        _open.clean();

        _stride = map.gzMaxX + 2;
        const auto cells = static_cast<size_t>(_stride * (map.gzMaxY + 2));
        if (_visited.size() < cells) _visited.resize(cells);
        _nodes.reserve(cells);  // Nodes point at each other, so they must never move.
    }

    size_t slotOf(GridPos cell) const { return static_cast<size_t>(cell.y * _stride + cell.x); }

    Node& createNode(GridPos cell, Cost g, Cost f, const Node* parent) {
        Node& node = _nodes.emplace_back();
        node = {cell, g, f, parent};
        _visited[slotOf(cell)] = &node;
        return node;
    }

    static std::vector<GridPos> backtrace(const Node& last) {
        std::vector<GridPos> cells;
        for (const Node* node = &last; node; node = node->parent) cells.push_back(node->cell);
        std::ranges::reverse(cells);
        return cells;
    }

    util::HeapEx<Node> _open;
    std::vector<Node> _nodes;
    std::vector<Node*> _visited;  // By cell, with a margin of one around the map.
    int _stride = 0;
};

inline int manhattan(GridPos a, GridPos b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

}  // namespace game
