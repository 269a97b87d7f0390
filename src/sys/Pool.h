// Keeps objects that are made and thrown away all the time, to hand them out again. An item that is never given back
// is simply destroyed by whoever holds it, and the pool stops counting it.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace sys {

template <class T>
class Pool {
public:
    /// `freeFun` resets an item that comes back. `limit` bounds what is kept, never what is handed out.
    Pool(std::function<engine::Owned<T>()> createFun, std::function<void(T&)> freeFun, size_t limit)
        : _createFun(std::move(createFun)), _freeFun(std::move(freeFun)), _limitNum(limit) {}

    /// Makes 40% of the limit in advance.
    void fill() {
        while (_itemList.size() < _limitNum * 2 / 5) _freeList.push_back(makeItem());
    }
    void clear() { _freeList.clear(); }

    /// The item freed last, or a new one.
    engine::Owned<T> create() {
        if (_freeList.empty()) return makeItem();
        engine::Owned<T> item = std::move(_freeList.back());
        _freeList.pop_back();
        if constexpr (std::derived_from<T, engine::Node>) item->setVisible(true);
        return item;
    }

    void free(engine::Owned<T> item) {
        if (!item) return;
        _freeFun(*item);
        // The list also holds the handles of items destroyed elsewhere, so it is only swept when it looks too long:
        // sweeping on every return made emptying a crowded scene cost the square of its size.
        if (_itemList.size() <= _limitNum || getTotalNum() <= _limitNum) return _freeList.push_back(std::move(item));
        std::erase(_itemList, item.get());
    }

    /// Takes a node back from its parent and empties the handle, which would otherwise follow it to its next user.
    void free(engine::Handle<T>& node) requires std::derived_from<T, engine::Node> {
        if (node) free(engine::Owned<T>(static_cast<T*>(node->detach().release())));
        node.reset();
    }

    /// Free and in use.
    size_t getTotalNum() {
        std::erase(_itemList, nullptr);
        return _itemList.size();
    }
    size_t getFreeNum() const { return _freeList.size(); }
    /// The nodes that the free items hold, themselves and what hangs under them.
    size_t getFreeNodeCount() const requires std::derived_from<T, engine::Node> {
        size_t count = 0;
        for (const engine::Owned<T>& item : _freeList) count += countTree(*item);
        return count;
    }

private:
    static size_t countTree(const engine::Node& node) {
        size_t count = 1;
        for (const auto& child : node.getChildren()) count += countTree(*child);
        return count;
    }

    engine::Owned<T> makeItem() {
        engine::Owned<T> item = _createFun();
        if (_itemList.size() == _itemList.capacity()) std::erase(_itemList, nullptr);
        _itemList.emplace_back(item.get());
        return item;
    }

    std::function<engine::Owned<T>()> _createFun;
    std::function<void(T&)> _freeFun;
    size_t _limitNum;
    std::vector<engine::Owned<T>> _freeList;
    std::vector<engine::Handle<T>> _itemList;
};

}  // namespace sys
