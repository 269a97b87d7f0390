/*
 * Carries rank requests to the server and its answers into the model. Each sender has its answer
 * in the next message number, so 16700 asks for a page and 16701 brings it. The model then tells
 * listeners of merged pages and of the own place, while the two worship answers change it
 * silently.
 */
#include "game/rank/RankCtrl.h"

#include <stdexcept>

#include "game/funcOpen/FuncOpenConfig.h"
#include "game/rank/RankEvent.h"
#include "game/rank/RankView.h"

namespace game {
namespace {

const sys::ModuleRegistration<RankCtrl> kModule("rank");
const FuncOpenRegistration kEntry("fun_open_rank", {.button = FuncButton::Menu, .tab = "Rank"});
const TabHostRegistration<RankCtrl> kTabs("RankCtrl");

constexpr std::string_view kRankTab = "Rank";

}  // namespace

void RankCtrl::init() {
    registerGameNetCallback(&RankCtrl::P16701return);
    registerGameNetCallback(&RankCtrl::P16703return);
    registerGameNetCallback(&RankCtrl::P16705return);
    registerGameNetCallback(&RankCtrl::P16707return);
}

TabPage& RankCtrl::getView(std::string_view tab) {
    // The name must match the tab registered above; any other throws instead of returning a wrong
    // page.
    if (tab != kRankTab) throw std::invalid_argument(fmt::format("The rankings have no tab {}", tab));
    return view<RankView>();
}

void RankCtrl::send16700(int type, int page) {
    sendGameNetProto(proto::P16700{.type = proto::fit(type), .page = proto::fit(page)});
}

void RankCtrl::send16702(int type) {
    sendGameNetProto(proto::P16702{.type = proto::fit(type)});
}

void RankCtrl::send16704(Int64 rid, int type) {
    sendGameNetProto(proto::P16704{.rid = rid, .type = proto::fit(type)});
}

void RankCtrl::send16706(int type) {
    sendGameNetProto(proto::P16706{.type = proto::fit(type)});
}

void RankCtrl::P16701return(const proto::U16701& page) {
    // The flower ranking keeps a copy of its two boards of its own.
    if (page.type == RankListType::kFlowerMen || page.type == RankListType::kFlowerWomen) {
        // A listener that read the model at this point would find the board still without this
        // page, so it must use the page it is handed.
        sys::fire(RankEvent::FLOWER_PAGE, page);
    }
    _model.updateRankInfo(page);
}

void RankCtrl::P16703return(const proto::U16703& own) {
    // The model holds one own place, not one per board, so the answer for another board replaces
    // it.
    _model.setSelfData(own);
}

void RankCtrl::P16705return(const proto::U16705& worshipped) {
    // No event follows; the rank window has already disabled its worship button at the click.
    _model.addChongbai(worshipped.type, worshipped.rid);
}

void RankCtrl::P16707return(const proto::U16707& list) {
    _model.updateChongbaiInfo(list);
}

}  // namespace game
