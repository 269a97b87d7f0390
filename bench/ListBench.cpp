// A scroll step must cost the same however long the list is. A step moves the content by a row and runs a whole frame.
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "game/base/list/BaseGrid.h"
#include "game/base/list/RecyclingList.h"
#include "game/base/list/ScrollView.h"
#include "support/NumberItems.h"
#include "support/TestEngine.h"

namespace {

// Fills three kinds of list with 100 or 100,000 numbers and measures one scroll step on each.
// Every benchmark builds its own stage, creates its view in the scene, sets the data and passes
// the scroll view to scrollSteps, which warms it up before the counted loop. Comparing the two
// sizes of one list shows whether a step's cost grows with length.
constexpr engine::Rect kFrame{{}, {400, 400}};
constexpr float kRowHeight = 50;
constexpr int kRowsInView = 9;
constexpr int kStepsEachWay = 10;

struct Stage : support::TestEngine {
    Stage() { addContent(support::kNumberItemFile, support::kNumberItemLayout); }

    util::Layouts layouts;
};

std::vector<int> rowsOf(const benchmark::State& state) {
    return support::numbers(static_cast<int>(state.range(0)));
}

/// Back and forth in the middle of the list.
void scrollSteps(benchmark::State& state, Stage& stage, engine::ScrollView& view) {
    view.jumpToPercentVertical(50);
    int steps = 0;
    const auto step = [&] {
        // Integer division picks the run of ten: steps 0 to 9 add 50, steps 10 to 19 subtract 50,
        // step 20 adds again.
        const float by = steps++ / kStepsEachWay % 2 == 0 ? kRowHeight : -kRowHeight;
        view.scrollTo(view.getInnerContainerPosition() + engine::Vec2{0, by}, 0);
        stage.tick();
    };
    while (steps < 2 * kStepsEachWay) step();

    // The 20 steps already run make one full swing, so work done only when a row is first reached
    // stays out of the figures.
    bench::runCountingAllocations(state, step);
}

void ScrollStep_RecyclingList(benchmark::State& state) {
    Stage stage;
    auto& view = stage.scene().add<engine::ListView>();
    view.setContentSize(kFrame.size);
    util::Tools::listViewOptimize<support::NumberRow>(view, kRowsInView).initItems(rowsOf(state));
    scrollSteps(state, stage, view);
}
BENCHMARK(ScrollStep_RecyclingList)->Arg(100)->Arg(100'000);

void ScrollStep_ScrollList(benchmark::State& state) {
    Stage stage;
    // Declared after the stage, so it is destroyed first, while the scene still exists.
    util::ScrollView<support::NumberCell> list;
    list.createView(stage.scene(), kFrame);
    list.setDataList(rowsOf(state), true);
    scrollSteps(state, stage, list.getScrollView());
}
BENCHMARK(ScrollStep_ScrollList)->Arg(100)->Arg(100'000);

void ScrollStep_Grid(benchmark::State& state) {
    Stage stage;
    util::BaseGrid<support::NumberCell> grid;
    grid.createView(stage.scene(), kFrame, {.line = 2});
    grid.setDataList(rowsOf(state));
    scrollSteps(state, stage, grid.getRoot());
}
BENCHMARK(ScrollStep_Grid)->Arg(100)->Arg(100'000);

}  // namespace
