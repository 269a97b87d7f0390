#include <benchmark/benchmark.h>

#include "data/proto/proto_100.h"
#include "data/wire/Codec.h"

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

}  // namespace
