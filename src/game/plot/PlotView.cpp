/*
 * Plays one story's lines from a queue: a repeating timer takes the front line at each tick, each
 * line reports its end, and the last report has the controller close the view.
 */
#include "game/plot/PlotView.h"

#include "data/cfg/PlotData.h"
#include "game/plot/PlotCtrl.h"
#include "game/plot/PlotItem.h"

namespace game {
namespace {

constexpr const char* kPlotViewSheet = "res/newui/plot.csprite";

}  // namespace

void PlotView::init() {
    _uiPath = "src/data/ui/plot/PlotUI";
    addResource(kPlotViewSheet);
}

void PlotView::openViewCallBack() {
    const auto& stories = config::PlotData.plot;
    // The parameter is the row's place plus one: 1 picks `stories[0]`, while 0 or a number above
    // the size picks none. Story ids must therefore follow the table's order.
    const bool hasRow = _param >= 1 && static_cast<size_t>(_param) <= stories.size();
    const config::PlotStory* story = hasRow ? &stories[static_cast<size_t>(_param - 1)] : nullptr;
    // A story without lines has nothing to show, and would never close by itself.
    if (!story || story->plot.empty()) return PlotCtrl::instance->closeView();

    _talks.assign(story->plot.begin(), story->plot.end());
    _lineCount = _talks.size();
    _finished = 0;
    _timerId = addTimer(kLineMs, &PlotView::playPlot, sys::kRepeat);
    // The first line starts now instead of one interval later.
    playPlot();
}

void PlotView::closeViewCallBack() {
    _timerId = 0;
    _items.clear();
    _talks.clear();
}

void PlotView::playPlot() {
    // The timer still ticks while the last line plays out.
    if (_talks.empty()) return;
    const int talk = _talks.front();
    _talks.pop_front();
    auto& item = addTemplate<PlotItem>(root());
    item.root().setPosition(kLineStart);
    // Stored before `setData`, which may report the end at once and have `itemPlayCom` erase this
    // entry.
    _items[talk] = item;
    item.setData(talk, guard(&PlotView::itemPlayCom));
}

void PlotView::itemPlayCom(PlotItem& item) {
    _items.erase(item.talkId());
    // Ends are counted because `_items` can be empty while lines still wait, as after a missing
    // talk.
    if (++_finished >= _lineCount) PlotCtrl::instance->closeView();
}

}  // namespace game
