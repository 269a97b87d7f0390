#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/Object.h"
#include "engine/base/PackedHeap.h"

namespace engine {
namespace {

struct Piece {
    std::byte* bytes;
    size_t size;
    std::byte mark;
};

/// Fills every piece with its own mark, so that two that overlap, or a list that hands one out twice, show.
std::vector<Piece> takePieces(int round) {
    std::vector<Piece> pieces;
    for (size_t size : {1, 8, 16, 17, 40, 255, 256, 648, 2047, 2048, 2049, 5000}) {
        for (int copy = 0; copy < 3; ++copy) {
            auto* bytes = static_cast<std::byte*>(packed::allocate(size));
            const auto mark = static_cast<std::byte>(pieces.size() * 7 + static_cast<size_t>(round));
            std::fill_n(bytes, size, mark);
            pieces.push_back({bytes, size, mark});
        }
    }
    return pieces;
}

bool intact(const Piece& piece) {
    return std::all_of(piece.bytes, piece.bytes + piece.size, [&](std::byte b) { return b == piece.mark; });
}

TEST(PackedHeap, PiecesOfEverySizeAreAlignedApartAndAccountedFor) {
    const size_t before = packed::bytesInUse();
    for (int round = 0; round < 3; ++round) {
        // Every second piece is given back first, so that later rounds are made partly of reused memory.
        std::vector<Piece> pieces = takePieces(round);
        for (const Piece& piece : pieces) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(piece.bytes) % 16, 0u) << piece.size;
            EXPECT_TRUE(intact(piece)) << piece.size;
        }
        for (size_t i = 0; i < pieces.size(); i += 2) packed::deallocate(pieces[i].bytes, pieces[i].size);
        std::vector<Piece> more = takePieces(round + 100);
        for (size_t i = 1; i < pieces.size(); i += 2) {
            EXPECT_TRUE(intact(pieces[i])) << pieces[i].size;
            packed::deallocate(pieces[i].bytes, pieces[i].size);
        }
        for (const Piece& piece : more) {
            EXPECT_TRUE(intact(piece)) << piece.size;
            packed::deallocate(piece.bytes, piece.size);
        }
    }
    EXPECT_EQ(packed::bytesInUse(), before);
}

TEST(PackedHeap, ThreadsMayTakeAndGiveBackAtOnce) {
    const auto churn = [](int round) {
        for (int i = 0; i < 200; ++i) {
            std::vector<Piece> pieces = takePieces(round + i);
            const bool allIntact = std::ranges::all_of(pieces, intact);
            for (const Piece& piece : pieces) packed::deallocate(piece.bytes, piece.size);
            if (!allIntact) return false;
        }
        return true;
    };
    bool others = true;
    std::thread other([&] { others = churn(1); });
    const bool mine = churn(2);
    other.join();
    EXPECT_TRUE(mine);
    EXPECT_TRUE(others);
}

struct alignas(64) Wide : Object {
    std::byte payload[100];
};

struct Small : Object {
    std::vector<int, PackedAllocator<int>> numbers;
};

TEST(PackedHeap, ObjectsKeepTheirAlignmentAndTheirContainersGrowPastTheLargestPiece) {
    const size_t before = packed::bytesInUse();
    {
        const auto wide = make<Wide>();
        EXPECT_EQ(reinterpret_cast<uintptr_t>(wide.get()) % 64, 0u);

        const auto small = make<Small>();
        for (int i = 0; i < 5000; ++i) small->numbers.push_back(i);
        EXPECT_EQ(small->numbers[4321], 4321);
        EXPECT_GT(packed::bytesInUse(), before);
    }
    destroyRetired();
    EXPECT_EQ(packed::bytesInUse(), before);
}

}  // namespace
}  // namespace engine
