/*
 * Checks a heap that holds pointers to entries owned by the caller and writes each entry's place
 * into its index field. That index lets a caller change a key and then pass the index to update,
 * which moves the entry to its new place.
 */
#include <gtest/gtest.h>

#include "util/HeapEx.h"

namespace {

struct Entry {
    int f;
    char name;
    int index = 0;

    bool operator<(const Entry& other) const { return f < other.f; }
};

// Empties the heap and joins the names in the order they leave. A popped entry must carry index
// -1, so that it can't be taken for one still inside.
std::string drain(util::HeapEx<Entry>& heap) {
    std::string names;
    while (const Entry* entry = heap.pop()) {
        EXPECT_EQ(entry->index, -1);
        names += entry->name;
    }
    return names;
}

TEST(HeapEx, PopsInOrderFromEitherEnd) {
    for (const bool bigHead : {false, true}) {
        Entry entries[] = {{5, 'b'}, {3, 'a'}, {8, 'd'}, {6, 'c'}};
        util::HeapEx<Entry> heap(bigHead);
        for (Entry& entry : entries) heap.push(entry);
        EXPECT_EQ(heap.head()->index, 1);
        EXPECT_EQ(drain(heap), bigHead ? "dcba" : "abcd");
        EXPECT_EQ(heap.head(), nullptr);
    }
}

TEST(HeapEx, EqualKeysKeepTheirFixedOrder) {
    Entry entries[] = {{1, 'a'}, {1, 'b'}, {1, 'c'}, {1, 'd'}};
    util::HeapEx<Entry> heap;
    for (Entry& entry : entries) heap.push(entry);
    // After a leaves, the last entry d fills the root and stays there, since equal keys don't move
    // it. Then c does the same, and b is left.
    EXPECT_EQ(drain(heap), "adcb");

    for (Entry& entry : entries) heap.push(entry);
    heap.update(1);  // Sinks past its equals, by the right child.
    EXPECT_EQ(entries[0].index, 3);
    EXPECT_EQ(heap.head()->name, 'c');
}

TEST(HeapEx, UpdateFollowsAChangedKeyBothWays) {
    Entry entries[] = {{1, 'a'}, {5, 'b'}, {3, 'c'}};
    util::HeapEx<Entry> heap;
    for (Entry& entry : entries) heap.push(entry);

    entries[0].f = 4;
    heap.update(1);
    EXPECT_EQ(heap.head()->name, 'c');
    entries[1].f = 0;
    heap.update(entries[1].index);
    // Places outside the heap, such as 4 of 3 or the -1 of a popped entry, are ignored.
    heap.update(4);
    heap.update(-1);
    EXPECT_EQ(drain(heap), "bca");
}

}  // namespace
