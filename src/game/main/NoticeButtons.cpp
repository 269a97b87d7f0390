#include "game/main/NoticeButtons.h"

#include "data/cfg/Lang.h"
#include "engine/action/Actions.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutOwner.h"
#include "game/boss/BossEvent.h"
#include "game/buff/BuffCtrl.h"
#include "game/doubleSteed/DoubleSteedCtrl.h"
#include "game/effect/EffectCtl.h"
#include "game/friend/FriendCtrl.h"
#include "game/friend/FriendEvent.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/MarryTexts.h"
#include "game/notice/Notices.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/team/TeamCtrl.h"
#include "game/team/TeamEvent.h"
#include "game/tools/Alerts.h"
#include "util/Markup.h"

namespace game {
namespace {

constexpr engine::Vec2 kFirstPlace{455, 137};
constexpr float kSpacing = 80;

constexpr int kCoupleDungeon = 400;
constexpr int kApplicationsPage = 4;

constexpr uint32_t kExpPotionBuff = 117;
constexpr int kHaloEffect = 30034;
constexpr engine::Vec2 kHaloOffset{0, 5};
constexpr int kArrowEffect = 30066;
constexpr float kArrowRotation = -90;
constexpr engine::Vec2 kArrowStart{150, 30};
constexpr engine::Vec2 kArrowFar{240, 35};
constexpr engine::Vec2 kArrowNear{150, 35};
constexpr double kArrowSeconds = 1;

void askAboutDivorce() {
    const auto request = MarryCtrl::instance->getDivorceRequest();
    if (!request) return;
    const auto answer = [from = request->from_id](DivorceAnswer choice) {
        return [=] {
            MarryCtrl::instance->answerDivorce(from, choice);
            MarryCtrl::instance->clearDivorceRequest();
            sys::fire(MarryEvent::DIVORCE_RECEIVE_INFO);
        };
    };
    util::Tools::showAlert({.str = config::lang.format(MarryTexts::kDivorce, util::escapeMarkup(request->name)),
                            .callback = answer(DivorceAnswer::Agree),
                            .cancelCallback = answer(DivorceAnswer::Refuse)});
}

}  // namespace

std::span<const NoticeButtons::Handler> NoticeButtons::handlers() {
    static constexpr Handler kHandlers[] = {
        {"inviteClick", [](NoticeButtons&) { TeamCtrl::instance->showInviteListView(); }},
        {"applyClick", [](NoticeButtons&) { TeamCtrl::instance->showMyTeamView(); }},
        {"openTeamView", [](NoticeButtons&) { TeamCtrl::instance->showMyTeamView(); }},
        {"expressClick", [](NoticeButtons&) { MarryCtrl::instance->openExpressPromiseView(); }},
        {"marryClick", [](NoticeButtons&) { MarryCtrl::instance->openMarryPromiseView(); }},
        {"onFlowerClick", [](NoticeButtons&) { MarryCtrl::instance->openFlowerReceiveView(); }},
        {"divorceClick", [](NoticeButtons&) { askAboutDivorce(); }},
        {"marryApplyClick",
         [](NoticeButtons& self) {
             askToConfirm(MarryTexts::kBuyCoupleDungeon, [] { FuBenMainCtrl::instance->fubenReset(kCoupleDungeon); });
             self.setCount("marryBuyApply", 0);
         }},
        {"openExpUsePanel",
         [](NoticeButtons& self) {
             self.removeExpItemEffects();
             FuBenMainCtrl::instance->showJingYanItemView();
         }},
        {"friendApplyClick",
         [](NoticeButtons& self) {
             self.setCount("friendApply", 0);
             FriendCtrl::instance->openView(kApplicationsPage);
         }},
        {"doubleSteedClick",
         [](NoticeButtons& self) {
             DoubleSteedCtrl::instance->openApplyListView();
             self.setCount("doubleSteed", 0);
         }},
    };
    return kHandlers;
}

void NoticeButtons::init() {
    const auto counter = [this](std::string_view name) { return [this, name](int count) { setCount(name, count); }; };
    listen(TeamEvent::SHOW_INVITE_BTN, counter("inviteBtn"));
    listen(TeamEvent::SHOW_APPLY_POP, counter("applyBtn"));
    listen(BossEvent::SHOW_MAIN_TEAM_BTN, counter("teamBtn"));
    listen(FriendEvent::SHOW_FRIEND_APPLY_BTN, counter("friendApply"));
    listen(MarryEvent::EXPRESS_RECEIVE_INFO, counter("expressBtn"));
    listen(MarryEvent::RECEIVE_GLAMOUR_INFO, counter("flowerBtn"));
    listen(MarryEvent::MARRY_RECEIVE_INFO,
           [this] { setCount("marryBtn", MarryCtrl::instance->hasProposal() ? 1 : 0); });
    listen(MarryEvent::DIVORCE_RECEIVE_INFO,
           [this] { setCount("divorceBtn", MarryCtrl::instance->getDivorceRequest() ? 1 : 0); });
    listen(RoleInfoEvent::REQ_DOUBLE_STEED,
           [this] { setCount("doubleSteed", DoubleSteedCtrl::instance->getApplyCount()); });
    listen(FBEvent::FB_SHOW_EXP_BTN, &NoticeButtons::showExpItemButton);
    listen(SceneEvent::CHANGE_SCENE, &NoticeButtons::removeExpItemEffects);
}

void NoticeButtons::setCount(std::string_view name, int count) {
    engine::Node& button = _frame.node(name);
    const bool show = count > 0;
    if (show && button.findChild("Text_1")) button.child<engine::Text>("Text_1").setString(std::to_string(count));
    if (show == button.isVisible()) return;

    button.setVisible(show);
    std::erase(_shown, &button);
    if (show) _shown.emplace_back(button);
    engine::Vec2 place = kFirstPlace;
    for (const auto& shown : _shown) {
        shown->setPosition(place);
        place.x += kSpacing;
    }
}

void NoticeButtons::showExpItemButton(bool show) {
    engine::Node& button = _frame.node("useExpItemBtn");
    if (button.isVisible() == show) return;
    setCount("useExpItemBtn", show ? 1 : 0);
    removeExpItemEffects();
    if (!show) return;

    _expHalo = EffectCtl::playUiEff(kHaloEffect, button, button.getContentSize().center() + kHaloOffset);
    if (BuffCtrl::instance->getBuffData(kExpPotionBuff, MainRoleVo::instance->id)) return;
    _expArrow = EffectCtl::playNormalEff(
        kArrowEffect, {.position = kArrowStart, .rotation = kArrowRotation, .parent = &button, .isUI = true});
    using namespace engine::action;
    if (_expArrow)
        _expArrow->runAction(forever(sequence(moveTo(kArrowSeconds, kArrowFar), moveTo(kArrowSeconds, kArrowNear))));
}

void NoticeButtons::removeExpItemEffects() {
    _expHalo.reset();
    _expArrow.reset();
}

}  // namespace game
