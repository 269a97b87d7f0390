/*
 * Carries the artefacts between server, model and screens. Opening the main UI requests the list;
 * the list and later replies are stored in the model, and `RES_DO` then tells the screens to read
 * it again. A reply for an unknown id is a claim and opens the popup, while one for a known id is
 * a feed and is compared with the old record for its effects and experience notice.
 */
#include "game/fabao/FabaoCtrl.h"

#include "data/cfg/Lang.h"
#include "engine/base/Log.h"
#include "game/GameEvent.h"
#include "game/base/Notices.h"
#include "game/common/TabPages.h"
#include "game/fabao/FabaoActView.h"
#include "game/fabao/FabaoEvent.h"
#include "game/fabao/FabaoTexts.h"
#include "game/fabao/FabaoView.h"
#include "game/notice/NoticeCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/EventManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<FabaoCtrl> kModule("fabao");
const TabHostRegistration<FabaoCtrl> kTabs("FabaoCtrl");

constexpr CenterEffect kStepEffect{.offset = {340, -280}};
constexpr CenterEffect kStarEffect{.offset = {240, -260}};

}  // namespace

void FabaoCtrl::init() {
    listen(GameEvent::MAIN_UI_IS_OPEN, &FabaoCtrl::onMainUiOpen);
    registerGameNetCallback(&FabaoCtrl::on21302);
    registerGameNetCallback(&FabaoCtrl::on21304);
}

void FabaoCtrl::onMainUiOpen(bool isOpen) {
    if (isOpen) reqInfo();
}

void FabaoCtrl::reqInfo() {
    sendGameNetProto(proto::P21301{});
}

void FabaoCtrl::reqDo(int id) {
    sendGameNetProto(proto::P21303{.id = proto::fit(id)});
}

void FabaoCtrl::reqHuanhua(int id) {
    sendGameNetProto(proto::P21305{.id = proto::fit(id)});
}

bool FabaoCtrl::isHuanhua(int64_t id) {
    // False as well while there is no main role yet.
    return MainRoleVo::instance && MainRoleVo::instance->faqi_id == id;
}

TabPage& FabaoCtrl::getView(std::string_view tab) {
    return TabPages<FabaoCtrl>::get(*this, tab);
}

bool FabaoCtrl::hasView(std::string_view tab) const {
    return TabPages<FabaoCtrl>::has(tab);
}

void FabaoCtrl::openActView(bool show, const proto::FaqiRecord& record) {
    FabaoActView& popup = view<FabaoActView>();
    if (!show) return popup.close();
    // An artefact that the table lacks has nothing to show.
    if (!config::FaqiData.DATA2.contains(record.id)) return engine::logWarning("FabaoCtrl: no artefact {}", record.id);
    // A second claim while it shows leaves it on the first.
    if (!popup.isOpen() && !popup.isLoading()) popup.open(record);
}

void FabaoCtrl::stopAutoFeed() {
    sys::fire(FabaoEvent::STOP_AUTO_FEED);
}

engine::Node* FabaoCtrl::feedBar() {
    FabaoView* screen = shown<FabaoView>();
    // Null when the screen is missing, has no root or is hidden; the notice is then shown without
    // an anchor.
    return screen && screen->getRoot() && screen->getRoot()->isVisible() ? &screen->getBarBg() : nullptr;
}

std::optional<bool> FabaoCtrl::checkPop(std::string_view tab) {
    // An empty tab name gets no answer, while a tab other than the artefacts' gets a plain false.
    if (tab.empty()) return std::nullopt;
    return tab == FabaoTab::kFabao && can();
}

void FabaoCtrl::on21302(const proto::U21302& list) {
    // Records merge by id, and the event is fired once after the whole list is in.
    for (const proto::FaqiRecord& record : list.list) _model.store(record);
    sys::fire(FabaoEvent::RES_DO, true);
}

void FabaoCtrl::on21304(const proto::U21304& reply) {
    const proto::FaqiRecord record{.id = reply.id, .step = reply.step, .star = reply.star, .exp = reply.exp};
    // Points into the model, so everything that needs the old values must run before `store`
    // overwrites them.
    const proto::FaqiRecord* old = _model.getMsg(reply.id);
    if (!old) {
        _model.store(record);
        openActView(true, record);
        sys::fire(FabaoEvent::RES_DO, true);
        return;
    }
    // The step is compared first: going from step 1, star 9 to step 2, star 0 plays the step
    // effect, and the star is compared only when the step has not risen.
    if (record.step > old->step) {
        stopAutoFeed();
        NoticeCtrl::instance->showCenterEff("success_step", kStepEffect);
    } else if (record.star > old->star) {
        stopAutoFeed();
        NoticeCtrl::instance->showCenterEff("success_star", kStarEffect);
    }
    const NoticeText gained = config::lang.format(FabaoTexts::kGainedExp, FabaoModel::gainedExp(*old, record));
    // Stored before `RES_DO` so that its listeners read the new record.
    _model.store(record);
    if (engine::Node* bar = feedBar()) {
        showNotice(gained, *bar);
    } else {
        showNotice(gained);
    }
    sys::fire(FabaoEvent::RES_DO, false);
}

}  // namespace game
