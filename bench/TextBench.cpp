// The cost of text with warm glyphs: a rich text from markup to quads, and a label that changes every frame.
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/base/Strings.h"
#include "engine/text/Label.h"
#include "support/TestEngine.h"
#include "sys/Runtime.h"
#include "util/RichTextEx.h"

namespace {

/// 200 characters in 25 runs.
std::string sampleMarkup() {
    std::string markup;
    for (int i = 0; i < 5; ++i) {
        markup +=
            "恭喜侠士<font color='#fff94a'>青云剑客</font>在幽冥谷击败了首领，获得稀世珍宝"
            "<font underline=true color='#ffab26' url=item,1001,1>[屠龙宝刀]</font>，战力+12800！";
    }
    return markup;
}

/// The target is 0.2 ms. With the argument 1, the first drawing is counted too.
void RichTextOf200Characters(benchmark::State& state) {
    support::TestEngine client;
    sys::Runtime runtime;
    const std::string markup = sampleMarkup();
    auto& text = client.scene().add<util::RichTextEx>(markup);
    text.setPosition(engine::kDesignSize.center());
    text.autoSizeWithWidth(500);
    client.tick();
    for (auto _ : state) {
        text.reset(markup);
        if (state.range(0) == 1) client.engine().draw();
    }
    state.counters["characters"] = static_cast<double>(engine::countCodePoints(text.getPlainText()));
}
BENCHMARK(RichTextOf200Characters)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void CountingLabel(benchmark::State& state) {
    support::TestEngine client;
    auto& label = client.scene().add<engine::Label>("", engine::TextStyle{.outline = engine::TextOutline{}});
    label.setPosition(engine::kDesignSize.center());
    int count = 0;
    const auto step = [&] {
        label.setString(std::to_string(1000 + ++count % 1000));
        client.engine().draw();
    };
    while (count < 1000) step();

    const size_t before = bench::allocationCount();
    for (auto _ : state) step();
    state.counters["allocations"] = static_cast<double>(bench::allocationCount() - before);
}
BENCHMARK(CountingLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
