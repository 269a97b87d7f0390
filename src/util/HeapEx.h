// A binary heap of elements that know their own slot, so that one whose key has changed is put back in order without a
// search. The order among equal keys is fixed, because it decides which of two equally good paths is found.
#pragma once

#include <functional>
#include <vector>

namespace util {

/// The heap does not own its elements. It keeps their `int index` field at their slot, counted from 1, and sets it to
/// -1 when they are popped.
template <class T, class Compare = std::less<T>>
class HeapEx {
public:
    /// The least element is the head, or with `bigHead` the greatest.
    explicit HeapEx(bool bigHead = false, Compare compare = {}) : _bigHead(bigHead), _compare(compare) {}

    int size() const { return static_cast<int>(_heap.size()) - 1; }
    /// Null when the heap is empty.
    T* head() const { return size() > 0 ? at(1) : nullptr; }
    void clean() { _heap.resize(1); }

    /// An element stays below those that equal it.
    void push(T& element) {
        _heap.push_back(&element);
        rise(element, size());
    }

    /// Null when the heap is empty.
    T* pop() {
        T* const first = head();
        if (!first) return nullptr;
        T& last = *_heap.back();
        _heap.pop_back();
        if (size() > 0) sink(last, 1, [this](const T& a, const T& b) { return isBetter(a, b); });
        first->index = -1;
        return first;
    }

    /// Restores the order after the key of the element in `slot` has changed. Unlike in `pop`, it sinks past its
    /// equals.
    void update(int slot) {
        if (slot < 1 || slot > size()) return;
        T& element = *at(slot);
        if (slot > 1 && isBetter(element, *at(slot / 2))) {
            rise(element, slot);
        } else {
            sink(element, slot, [this](const T& a, const T& b) { return !isBetter(b, a); });
        }
    }

private:
    bool isBetter(const T& a, const T& b) const { return _bigHead ? _compare(b, a) : _compare(a, b); }
    T* at(int slot) const { return _heap[static_cast<size_t>(slot)]; }

    void place(T& element, int slot) {
        _heap[static_cast<size_t>(slot)] = &element;
        element.index = slot;
    }

    void rise(T& element, int slot) {
        for (; slot > 1 && isBetter(element, *at(slot / 2)); slot /= 2) place(*at(slot / 2), slot);
        place(element, slot);
    }

    template <class Precedes>
    void sink(T& element, int slot, Precedes precedes) {
        const int count = size();
        for (int child = 2 * slot; child <= count; child = 2 * slot) {
            if (child < count) child += precedes(*at(child + 1), *at(child));
            if (!precedes(*at(child), element)) break;
            place(*at(child), slot);
            slot = child;
        }
        place(element, slot);
    }

    std::vector<T*> _heap{nullptr};  // Slot 0 is unused.
    bool _bigHead;
    Compare _compare;
};

}  // namespace util
