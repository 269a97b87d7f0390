/*
 * Shows one beauty tower chapter at a time and the gains of a sweep. Opening the page only asks
 * for the chapters and keeps its root hidden; the sync event then runs setData, which picks the
 * chapter and draws the arrows, the page and the sweep. The chapters are read from the dungeons'
 * model each time, so the view itself holds just the place shown, the wanted id and the list of
 * gains. The arrows redraw the page but not the sweep.
 */
#include "game/fuben/meiren/FuBenMeirenView.h"

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "game/base/list/RecyclingList.h"
#include "game/common/SmallGameItem.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenLobbyTexts.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/meiren/FuBenMeirenCtrl.h"
#include "game/fuben/meiren/FuBenMeirenRules.h"
#include "game/fuben/meiren/MeiRenChapterView.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/layout/Placement.h"
#include "util/tools/Levels.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

/// The dungeon that a sweep of the beauty tower is asked by; the server sweeps every chapter that it can.
constexpr int kMeiRenSweepId = 301;
/// Templates that the sweep's list keeps; more than it shows at once.
constexpr int kSweepRows = 6;

// The span points into the model's list, which each sync replaces, so fetch it anew instead of
// keeping it. It is empty until the first reply.
std::span<const proto::MeiRenChapter> fuBenMeirenViewChapters() {
    const auto& data = FuBenMainCtrl::instance->model()._meirenData;
    return data ? std::span<const proto::MeiRenChapter>(data->list) : std::span<const proto::MeiRenChapter>();
}

// Step 0 lies below the first place, so without a role sweepReach finds nothing.
int fuBenMeirenViewRoleStep() {
    return MainRoleVo::instance ? util::Tools::convertStep(MainRoleVo::instance->role_lev) : 0;
}

}  // namespace

void FuBenMeirenView::init() {
    _uiPath = "src/data/ui/fuben/meiren/MeiRenViewUI";
    on("toPrev", &FuBenMeirenView::toPrev);
    on("toNext", &FuBenMeirenView::toNext);
    on("harvestFb", &FuBenMeirenView::harvestFb);
}

void FuBenMeirenView::openViewCallBack() {
    _chapter = 1;
    // Kept for later, because the chapters it is looked up in may not have arrived yet.
    _wantedId = _param.isNumber() ? std::optional(_param.asInt()) : std::nullopt;
    _rows = util::Tools::listViewOptimize<SmallGameItem>(get<engine::ListView>("itemList"), kSweepRows);
    // Nothing shows until the chapters come.
    setVisible("pageRoot", false);
    // Listening starts before the request, so that the reply to it finds a listener.
    listen(FBEvent::FB_SYNC_MEIREN_INFO, &FuBenMeirenView::setData);
    FuBenMeirenCtrl::instance->getMeiRenData();
}

void FuBenMeirenView::closeViewCallBack() {
    _rows = {};
}

MeiRenChapterView& FuBenMeirenView::chapterPage() const {
    return nested<MeiRenChapterView>("chapterNode");
}

std::vector<std::optional<ItemInfo>> FuBenMeirenView::sweepRows() const {
    // Without a list, as after closing, the result is empty.
    return _rows ? _rows->getData() : std::vector<std::optional<ItemInfo>>{};
}

int FuBenMeirenView::chapterCount() const {
    return static_cast<int>(fuBenMeirenViewChapters().size());
}

void FuBenMeirenView::setData() {
    // Without a chapter there is nothing to climb; the server sends at least one.
    if (fuBenMeirenViewChapters().empty()) return;
    setVisible("pageRoot", true);
    // When the wanted chapter is not in the list, the place stays as it was. Without a wanted id,
    // each sync moves the page to the first chapter that is not finished.
    if (const std::optional<int> chosen = meiren::chooseChapter(fuBenMeirenViewChapters(), _wantedId))
        _chapter = *chosen;
    // The clamp needs a count of at least 1, which the early return above ensures.
    _chapter = std::clamp(_chapter, 1, chapterCount());
    setButton();
    showViewData();
    showGainItem();
}

void FuBenMeirenView::setButton() {
    setVisible("prevBtn", _chapter > 1);
    setVisible("nextBtn", _chapter < chapterCount());
}

void FuBenMeirenView::showViewData() {
    // Guards the index into the list, which counts from 0 while the place counts from 1.
    if (_chapter < 1 || _chapter > chapterCount()) return;
    chapterPage().setData(fuBenMeirenViewChapters()[_chapter - 1], _chapter);
}

void FuBenMeirenView::toPrev() {
    if (_chapter <= 1) return;
    chapterPage().playAction(util::PageWipe::Toward::Prev, guard([this] {
                                 _chapter = std::max(_chapter - 1, 1);
                                 setButton();
                                 showViewData();
                             }));
}

void FuBenMeirenView::toNext() {
    if (_chapter >= chapterCount()) return;
    chapterPage().playAction(util::PageWipe::Toward::Next, guard([this] {
                                 // Bounded again because this runs at the midpoint of the wipe,
                                 // and a sync in between may have changed the place or the count.
                                 _chapter = std::min(_chapter + 1, chapterCount());
                                 setButton();
                                 showViewData();
                             }));
}

void FuBenMeirenView::showGainItem() {
    const meiren::SweepReach reach = meiren::sweepReach(fuBenMeirenViewChapters(), fuBenMeirenViewRoleStep());
    // Depth alone is not enough: with two chapters climbed and their entries used up, the depth is
    // 2 but there are no gains, and the button stays disabled.
    const bool any = reach.depth > 0 && !reach.gains.empty();
    engine::Button& sweep = button("Button_23");
    sweep.setEnabled(any);
    util::Tools::addRedPoint(sweep, any);
    setVisible("Image_83", any);
    if (!any) {
        setText("cellText", config::lang[FuBenLobbyTexts::kNoSweepReach]);
        // Empties the list, which may still hold the gains shown before the last sweep.
        if (_rows) _rows->initItems({});
        return;
    }
    std::vector<std::optional<ItemInfo>> rows;
    for (const config::ItemAmount& gain : reach.gains) rows.emplace_back(ItemInfo(gain));
    if (_rows) _rows->initItems(std::move(rows));
    setText("cellText", config::lang.format(FuBenLobbyTexts::kFloorTitle, reach.depth));
    util::reflow(node("reachRow"));
}

void FuBenMeirenView::harvestFb() {
    // One request sweeps every chapter that can be swept today.
    FuBenMainCtrl::instance->fubenHarvest(kMeiRenSweepId);
}

}  // namespace game
