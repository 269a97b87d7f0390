/*
 * Works out the red dots of the window's tabs, sends making requests and hands replies to the
 * pages. checkPop records the dots in _popList, from which tabToOpen picks the tab to show, and
 * fires events that let the pages redraw. makeFuwen sends a recipe, and the answer arrives later
 * in fuwenMakeResult. getView files the pages in _view, and putFuWenResult walks that map to reach
 * the open ones.
 */
#include "game/fuwenOver/FuwenOverCtrl.h"

#include "game/base/Hud.h"
#include "game/common/TabPage.h"
#include "game/equip/ForgeEvent.h"
#include "game/fuwenOver/FuwenMakeGainView.h"
#include "game/fuwenOver/FuwenOverEvent.h"
#include "sys/EventManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<FuwenOverCtrl> kModule("fuwenOver");
const TabHostRegistration<FuwenOverCtrl> kTabs("FuwenOverCtrl");
/// The making reply's result of a rune made.
constexpr uint8_t kMade = 1;

}  // namespace

void FuwenOverCtrl::init() {
    listen(ForgeEvent::UPDATE_FUWEN_DATA, &FuwenOverCtrl::putFuWenResult);
    registerGameNetCallback(&FuwenOverCtrl::fuwenMakeResult);
}

TabPage& FuwenOverCtrl::getView(std::string_view tab) {
    TabPage& page = TabPages<FuwenOverCtrl>::get(*this, tab);
    _view[std::string(tab)] = page;
    return page;
}

std::string FuwenOverCtrl::tabToOpen() const {
    return FuncOpenConfig::firstRedTab(_popList).value_or(std::string(FuwenTab::kOverview));
}

std::optional<bool> FuwenOverCtrl::checkPop(std::string_view tab) {
    if (tab == FuwenTab::kOverview) {
        // The overview has no dot of its own. It answers nothing rather than false, so that its button is not told
        // to clear a dot at every poll; for the function's button the two come to the same.
        _popList[std::string(tab)] = false;
        return std::nullopt;
    }
    if (tab == FuwenTab::kInlay) {
        FuwenInlayDots codes = FuwenOverModel::inlayCodes(FuwenOverModel::roleStep());
        // Read before std::move hands the codes to the event, after which the map's content cannot
        // be relied on.
        const bool any = !codes.empty();
        _popList[std::string(tab)] = any;
        sys::fire(MainEvent::SET_STRONG_LIST, StrongEntry{.type = std::string(tab), .value = "", .showBtn = any});
        sys::fire(FuwenOverEvent::XIANGQIAN_POP, std::move(codes));
        return any;
    }
    if (tab == FuwenTab::kMake) {
        FuwenMakeChoice choice = _fuwenModel.makeChoice();
        const bool any = choice.first.has_value();
        _popList[std::string(tab)] = any;
        // Set before MAKE_POPLIST is fired, so a listener that asks for btnTreeIndex() gets the
        // value of this pass.
        _btnTreeIndex = choice.first;
        sys::fire(FuwenOverEvent::MAKE_POPLIST, std::move(choice.flags));
        sys::fire(MainEvent::SET_STRONG_LIST,
                  StrongEntry{.type = std::string(tab), .value = std::string(tab), .showBtn = any});
        return any;
    }
    return std::nullopt;
}

void FuwenOverCtrl::makeFuwen(int recipeId) {
    sendGameNetProto(proto::P16120{.id = proto::fit(recipeId)});
}

void FuwenOverCtrl::fuwenMakeResult(const proto::U16121& reply) {
    // Only a rune made opens the pop-up, but MAKE_RESULT is fired for every reply, so listeners
    // must look at its value.
    if (reply.res == kMade) view<FuwenMakeGainView>().open(reply);
    sys::fire(FuwenOverEvent::MAKE_RESULT, static_cast<int>(reply.res));
}

void FuwenOverCtrl::putFuWenResult(const proto::U16119& reply) {
    for (const auto& [tab, made] : _view) {
        TabPage* page = made.get();
        // A cast across to a sibling base of the page: it gives null for a null page and for a
        // page that is no listener.
        auto* listener = dynamic_cast<FuwenPutOnListener*>(page);
        if (page && listener && page->isOpen()) listener->fuWenPutOnResult(reply);
    }
}

}  // namespace game
