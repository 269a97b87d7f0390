/*
 * Joins what the server reports about owned titles with the title table, for the title window and
 * other screens. The list is requested at each login success, and the list, gain and loss messages
 * are what change `_model`. Requests to wear a title or take it off alter nothing here, because
 * the worn title is read from `MainRoleVo` whenever a list is built.
 */
#include "game/title/TitleCtrl.h"

#include <algorithm>

#include "data/cfg/Lang.h"
#include "data/cfg/TitleData.h"
#include "engine/base/Log.h"
#include "game/login/LoginEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/title/TitleEvent.h"
#include "game/title/TitleTexts.h"
#include "game/title/TitleTips.h"

namespace game {
namespace {

const sys::ModuleRegistration<TitleCtrl> kModule("title");

}  // namespace

void TitleCtrl::init() {
    listen(LoginEvent::LoginSuccess, &TitleCtrl::sendTitleListReq);
    registerGameNetCallback(&TitleCtrl::onTitleList);
    registerGameNetCallback(&TitleCtrl::onPutOn);
    registerGameNetCallback(&TitleCtrl::onGained);
    registerGameNetCallback(&TitleCtrl::onLost);
    // The answer to a taking off, and the server's list of ids, change nothing here.
    registerGameNetCallback<proto::U16305>([] {});
    registerGameNetCallback<proto::U16308>([] {});
}

void TitleCtrl::openView() {
    // The flag is cleared in the same step that reads it, so every later call returns here.
    if (!std::exchange(_firstOpen, false)) return;
    sendTitleListReq();
}

void TitleCtrl::sendPutOnReq(int titleId) {
    sendGameNetProto(proto::P16302{.id = proto::fit(titleId)});
}

void TitleCtrl::sendUnloadReq(int titleId) {
    sendGameNetProto(proto::P16304{.id = proto::fit(titleId)});
}

const config::TitleRow* TitleCtrl::GetTitleCfgById(int titleId) {
    return config::TitleData.DATA1.find(titleId);
}

std::optional<int> TitleCtrl::GetTitleEffectById(int titleId) {
    const config::TitleRow* row = GetTitleCfgById(titleId);
    if (!row || row->effect_id == 0) return std::nullopt;
    return row->effect_id;
}

std::string TitleCtrl::getTypeName(int type) {
    // Types count from 1 and the text range from 0: with two names, type 2 reads entry 1, while 0
    // and 3 are refused before the range is indexed.
    if (type < 1 || type > TitleTexts::kTypeNames.count) return "";
    const std::string* name = config::lang.find(TitleTexts::kTypeNames[type - 1]);
    return name ? *name : "";
}

std::vector<TitleState> TitleCtrl::getTitleDataList(int type) const {
    // 0 stands for no worn title, which is also the answer while the role does not exist yet.
    const int worn = MainRoleVo::instance ? MainRoleVo::instance->title : 0;
    std::vector<TitleState> list;
    for (const auto& [id, row] : config::TitleData.DATA1) {
        if (type != 0 && row.type != type) continue;
        // Worn is decided by the role and tested before the model, so the worn title is listed as
        // such even if the owned list has not arrived.
        const TitleState::State state = id == worn && worn != 0 ? TitleState::Worn
                                        : _model.find(id)       ? TitleState::Owned
                                                                : TitleState::NotOwned;
        list.push_back({.row = &row, .state = state});
    }
    // The order of the `State` enum is the order of display, so reordering it reorders the window.
    // The state is compared first: a worn title with `sort` 9 comes before an owned one with
    // `sort` 1. Equal pairs keep the table's order.
    std::ranges::stable_sort(list, [](const TitleState& a, const TitleState& b) {
        return std::pair(a.state, a.row->sort) < std::pair(b.state, b.row->sort);
    });
    return list;
}

void TitleCtrl::openGetTips(std::vector<int> titleIds) {
    view<TitleTips>().open(std::move(titleIds));
}

void TitleCtrl::onTitleList(const proto::U16301& message) {
    for (const proto::TitleOwned& title : message.list) _model.store(title);
    sys::fire(TitleEvent::OWNED_LISTED, message);
    sys::fire(TitleEvent::SYNC_TITLE_LIST);
}

void TitleCtrl::onPutOn(const proto::U16303& message) {
    // Any result other than 1 ends here, and no listener hears of it.
    if (message.res != 1) return;
    sys::fire(TitleEvent::PUT_ON, static_cast<int>(message.id));
}

void TitleCtrl::onGained(const proto::U16306& message) {
    // The record is stored before either event fires, so a listener that looks the title up finds
    // the new `ts`.
    _model.store({.id = message.id, .type = message.type, .ts = message.ts});
    sys::fire(TitleEvent::GAINED, static_cast<int>(message.id));
    sys::fire(TitleEvent::GET_THE_TITLE, static_cast<int>(message.id));
}

void TitleCtrl::onLost(const proto::U16307& message) {
    _model.remove(message.id);
}

}  // namespace game
