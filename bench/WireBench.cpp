/*
 * Times two steps of receiving a message: decoding a frame, and handing a decoded message to its
 * handler. The first encodes a list and cuts the frame out before the loop, so neither is timed.
 * The second queues and dispatches one message per pass.
 */
#include <benchmark/benchmark.h>

#include "data/proto/proto_100.h"
#include "data/wire/Codec.h"
#include "game/network/GameNetWork.h"

namespace {

/// Target: 200 MB/s or more.
void decodeListOf100Roles(benchmark::State& state) {
    proto::U10014 list;
    for (uint32_t i = 1; i <= 100; ++i) list.role_list.push_back({{640'064, i}, "慕容青丘", 1, 1, i});
    proto::FrameReader reader;
    reader.feed(proto::encode(list));
    const proto::Frame frame = reader.next().value();

    for (auto _ : state) benchmark::DoNotOptimize(proto::decode(frame, proto::Direction::ToClient));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(frame.body.size()));
}
BENCHMARK(decodeListOf100Roles);

/// Target: the same cost however many ids have a handler.
void dispatchAmongHandlers(benchmark::State& state) {
    constexpr uint16_t kFirstOtherId = 11000;
    game::GameNetWork network;
    network.registerProtoCallback<proto::U10012>(
        [](const proto::U10012& message) { benchmark::DoNotOptimize(&message); });
    // Starts at 1 because the handler above counts: 1 adds none, 400 adds 399. At 20'000 the last
    // id is 11000 + 19999 = 30999, still within `uint16_t`.
    for (uint16_t i = 1; i < state.range(0); ++i)
        network.registerProtoCallback(kFirstOtherId + i, [](proto::MessageRef) {});

    const proto::AnyMessage message(*proto::findMessageType(proto::U10012::kName.id));
    for (auto _ : state) {
        network.onReceiveProto(message);
        network.loopMsg();
    }
}
BENCHMARK(dispatchAmongHandlers)->Arg(1)->Arg(400)->Arg(20'000);

}  // namespace
