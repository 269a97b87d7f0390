// The chat. A burst of 1,000 lines must drain at its pace, one line of each queue a tick, with no frame over 22 ms
// (`slowest_frame_ms`); masking a 200-character line against 10,000 listed words must take at most 50 µs, and grow
// with the line, not with the list.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "data/proto/proto_102.h"
#include "game/chat/ChatCtrl.h"
#include "game/common/WordTree.h"
#include "support/TestClient.h"

namespace {

constexpr int kBurst = 1000;

/// Words of two to six Chinese characters, and some English ones, all different.
std::vector<std::string> listOf(int64_t count) {
    std::vector<std::string> words;
    for (int64_t i = 0; i < count; ++i) {
        std::string word;
        for (int64_t n = i, length = 2 + i % 5; length > 0; --length, n /= 97) {
            const char32_t c = U'一' + static_cast<char32_t>((n * 31 + length * 7) % 2000);
            word += static_cast<char>(0xE0 | (c >> 12));
            word += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            word += static_cast<char>(0x80 | (c & 0x3F));
        }
        if (i % 10 == 0) word = "word" + std::to_string(i);
        words.push_back(std::move(word));
    }
    return words;
}

/// Chinese characters with an English word now and then, as players write.
std::string lineOf(int64_t characters) {
    std::string line;
    for (int64_t i = 0; i < characters; ++i) {
        if (i % 40 == 39) {
            line += "word10 ";
            continue;
        }
        const char32_t c = U'一' + static_cast<char32_t>((i * 131) % 3000);
        line += static_cast<char>(0xE0 | (c >> 12));
        line += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        line += static_cast<char>(0x80 | (c & 0x3F));
    }
    return line;
}

void Chat_MaskLine(benchmark::State& state) {
    const game::WordTree tree = game::WordTree::of(listOf(state.range(0)));
    const std::string line = lineOf(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(tree.mask(line));
}
BENCHMARK(Chat_MaskLine)
    ->ArgNames({"words", "chars"})
    ->Args({10000, 200})
    ->Args({1000, 200})
    ->Args({100000, 200})
    ->Args({10000, 50})
    ->Args({10000, 800})
    ->Unit(benchmark::kMicrosecond);

/// A history reply and a busy world channel at once: the frames that move the lines into the strip.
void Chat_BurstDrain(benchmark::State& state) {
    support::TestClient client;
    client.boot();
    client.enterWorld();
    game::ChatCtrl::instance->setWindowBuilt();
    for (auto _ : state) {
        for (int i = 0; i < kBurst; ++i) {
            client.receive(proto::U10202{.channel = 4,
                                         .msg = "{fi,3}路过的侠客说：今晚一起去打世界首领吧" + std::to_string(i),
                                         .rid = Int64{1, static_cast<uint32_t>(i + 2)},
                                         .name = "侠客" + std::to_string(i)});
        }
        client.tick();
        std::vector<double> frames;
        int moved = 0;
        while (game::ChatCtrl::instance->model().waiting() > 0) {
            const size_t before = game::ChatCtrl::instance->model().waiting();
            const auto start = std::chrono::steady_clock::now();
            client.tick();
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            moved = std::max(moved, static_cast<int>(before - game::ChatCtrl::instance->model().waiting()));
        }
        std::ranges::sort(frames);
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["median_frame_ms"] = frames[frames.size() / 2];
        state.counters["slowest_frame_ms"] = frames.back();
        state.counters["most_lines_a_frame"] = moved;
    }
}
BENCHMARK(Chat_BurstDrain)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
