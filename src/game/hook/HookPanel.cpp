/*
 * Draws the hang entry of the task list and turns its clicks into trips to a hang place. Each hook
 * update runs updateInfo, which compares the controller's target with the copy in _cfg and redraws
 * the texts and the link only when they differ. The link and the fly button both draw a place for
 * _cfg through pickPlace, so neither does anything before a target is shown. Automatic battle
 * starts in the callback handed to the walk or the flight, not at the click.
 */
#include "game/hook/HookPanel.h"

#include "data/cfg/Lang.h"
#include "data/cfg/MiscData.h"
#include "engine/base/Random.h"
#include "game/bag/BagChange.h"
#include "game/bag/BagCtrl.h"
#include "game/hook/HookEvent.h"
#include "game/hook/HookTexts.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/SceneCtl.h"
#include "sys/Time.h"
#include "util/RichTextEx.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

constexpr engine::Vec2 kLinkPlace{134, 107.8F};
constexpr engine::Vec2 kNoHangPlace{124, 107.8F};
constexpr float kLinkSize = 18;

}  // namespace

bool hookRedPoint() {
    const HookCtrl& hook = *HookCtrl::instance;
    // While a family is still short of its last step, the dot depends on that target and on low
    // time. The check over the offered rows decides only when no such target is left.
    if (const auto shown = hook.getShowTempInfo()) {
        const bool lowTime = hook.getTime() < config::MiscData.DATA1.hook_low_time.value &&
                             BagCtrl::instance->getItemNum(config::MiscData.DATA1.hook_base_id.value) > 0;
        // The step counts as reached at equality: 30 kills of 30 light the dot, 29 do not.
        return lowTime || shown->step <= shown->num;
    }
    return hook.checkRewardGetStatus();
}

void HookPanel::init() {
    _uiPath = "src/data/ui/main/HookPanel";
    on("hookCurrectClick", &HookPanel::hookCurrectClick);
    on("flyBtnClick", &HookPanel::flyBtnClick);
    on("hookSetClick", &HookPanel::hookSetClick);
    // The task items' backdrop starts their task; the hang hint starts nothing from it.
    ignore("setSelected");
}

void HookPanel::openViewCallBack() {
    listen(Hook::HOOK_INFO_UPDATE, &HookPanel::updateInfo);
    listen(Hook::DO_HOOK, &HookPanel::hookCurrectClick);
    // Low time asks for the dot only while a card is in the bag, so a change in the number of
    // cards redraws it as well.
    listenToBagItem(
        scope(), [] { return config::MiscData.DATA1.hook_base_id.value; }, [this] { updateRed(); });
    updateInfo();
}

void HookPanel::closeViewCallBack() {
    _richText = {};
    // With _cfg empty, the next opening counts as a change and builds the link and the count
    // again.
    _cfg.reset();
    _isFlyingShose = false;
}

void HookPanel::updateInfo() {
    const auto shown = HookCtrl::instance->getShowTempInfo();
    if (!shown) {
        _cfg.reset();
        util::Tools::addRedPoint(node("b_2"), false);
        setText("taskValue", config::lang[HookTexts::kNoHang]);
        setLink(config::lang[HookTexts::kNoHang], false);
        setVisible("btn_1_1", false);
        return updateRed();
    }
    setVisible("btn_1_1", true);
    const bool changed = !_cfg || _cfg->num != shown->num || _cfg->type != shown->type || _cfg->step != shown->step;
    if (!changed) return updateRed();
    // The link carries only the family's name, so a new kill count leaves it in place and rewrites
    // just the numbers.
    if (!_cfg || _cfg->type != shown->type) setLink(HookCtrl::instance->getTypeName(shown->type), true);
    setText("taskValue", fmt::format("{}/{}", shown->num, shown->step));
    util::Tools::addRedPoint(node("b_2"), HookCtrl::instance->hasAward());
    _cfg = shown;
}

void HookPanel::updateRed() {
    util::Tools::addRedPoint(node("b_2"), hookRedPoint());
}

void HookPanel::setLink(const std::string& text, bool isLink) {
    // The old text goes first, or the new one would be drawn over it.
    if (_richText) _richText->removeFromParent();
    util::MarkupStyle style{.fontSize = kLinkSize, .color = isLink ? engine::Color{0x8F, 0xFE, 0x00} : engine::kWhite};
    if (isLink) style.flags = util::kUnderlineFlag | util::kLinkFlag;
    auto& link = root().add<util::RichTextEx>(util::escapeMarkup(text), style);
    link.setAnchorPoint({0, 0.5F});
    link.setPosition(isLink ? kLinkPlace : kNoHangPlace);
    if (isLink) link.setOpenUrlHandler(guard([this](const std::string&) { hookCurrectClick(); }));
    _richText = link;
}

std::optional<HookPlace> HookPanel::pickPlace() const {
    if (!_cfg) return std::nullopt;
    const std::vector<HookPlace> places = HookCtrl::instance->getAvailableKillPos(_cfg->type);
    // An empty list has no index to draw. With three places the draw runs from 0 to 2.
    if (places.empty()) return std::nullopt;
    return places[static_cast<size_t>(engine::Random::instance->between(0, static_cast<int>(places.size()) - 1))];
}

void HookPanel::hookCurrectClick() {
    const auto place = pickPlace();
    if (!place) return;
    OperateCtl::instance->doFindWayToScenePos(place->mapId, place->pos,
                                              {.useFlyShoes = false, .callback = guard([this] {
                                                                         OperateCtl::instance->doHang();
                                                                         _isFlyingShose = false;
                                                                     })});
}

void HookPanel::flyBtnClick() {
    const double now = sys::Time::instance->getNowTime();
    // A click is dropped while a flight is under way or within half a second of the last one sent.
    if (!_cfg || _isFlyingShose || now - _lastFlyShoseTime < kFlyGapSeconds) return;
    const auto place = pickPlace();
    if (!place) return;
    const auto sent = SceneCtl::instance->sendFlyShoes(place->mapId, place->pos, guard([this] {
                                                           OperateCtl::instance->doHang();
                                                           _isFlyingShose = false;
                                                       }));
    // An empty result counts as not sent, so neither the flag nor the time is set and the next
    // click may try again at once.
    if (sent.value_or(false)) {
        _isFlyingShose = true;
        _lastFlyShoseTime = now;
    }
}

void HookPanel::hookSetClick() {
    HookCtrl::instance->showSetView();
}

}  // namespace game
