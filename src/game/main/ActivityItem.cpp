#include "game/main/ActivityItem.h"

#include "data/cfg/ActSrvData.h"
#include "data/cfg/ActiveHallData.h"
#include "data/cfg/ActivityConst.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/activeHall/ActiveHallCtrl.h"
#include "game/common/CommonCtrl.h"
#include "game/effect/EffectCtl.h"
#include "game/flowerRank/FlowerRankCtrl.h"
#include "game/funcOpen/FuncOpenCtrl.h"
#include "game/jump/JumpManager.h"
#include "game/main/HudButtons.h"
#include "game/main/HudTypes.h"
#include "game/main/MainEvent.h"
#include "game/main/MainTexts.h"
#include "game/notice/NoticeTipCtrl.h"
#include "game/openActivity/OpenActivityConst.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/scene/map/MapCtl.h"
#include "util/tools/RedPoint.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using Type = ActivityIcon::Type;
using namespace OPENACTIVITY;
using namespace OPENACTIVITY_BTN_KEY;

constexpr std::string_view kLabel = "Text_24_0";
constexpr engine::Color kStartColor{255, 54, 0, 255};
constexpr int kDefaultEffect = 30034;
constexpr engine::Vec2 kEffectPosition{35, 38};
constexpr int kLastLevelWithoutReminders = 105;

std::optional<int> attentionEffectOf(int eventId) {
    OpenActivityCtrl& events = *OpenActivityCtrl::instance;
    const config::OpeningEventRow* row = config::ActSrvData.DATA1.find(eventId);
    if (row && row->type == config::OpeningEventRow::kCurrencyReturn && events.isBuyAllYBReturn()) return {};
    if (isDailyFirstCharge(eventId) && events.getModel().isBuyAllEveryFirst()) return {};
    return row && row->effect_id != 0 ? row->effect_id : kDefaultEffect;
}

bool hasReward(int eventId) {
    const OpenActivityModel& model = OpenActivityCtrl::instance->getModel();
    if (eventId == ALL_OPEN_KEY || eventId == ALL_EVERY_KEY) return model.checkOpenAcPanelRedPoint();
    if (eventId == ACT_INVEST_PLAN) return model.checkPlanPop();
    return isDailyFirstCharge(eventId) && model.checkEveryFirstChargeRedPoint();
}

bool isAtVenue(const config::ActivityRow& row) {
    switch (row.type) {
        case config::ACTIVITY::ACT_TYPE_PANTAO: return MapCtl::instance->isMapType(SceneType::PANTAO);
        case config::ACTIVITY::ACT_TYPE_MAMMON: return MapCtl::instance->isMapType(SceneType::MAMMON);
        case config::ACTIVITY::ACT_TYPE_GUILD_BOX: return MapCtl::instance->isMapType(SceneType::GUILD_MAP);
        default: return false;
    }
}

bool deservesReminder(const config::ActivityRow& row) {
    return MainRoleVo::instance->role_lev > kLastLevelWithoutReminders &&
           FuncOpenCtrl::checkCondition(row.deply.kind, row.deply.id) && !isAtVenue(row);
}

void enterActivity(int id) {
    const config::ActivityRow* row = ActiveHallCtrl::getCFGbyActId(id);
    if (!row) return;
    row->isHave == 0 ? CommonCtrl::instance->openContainer("ActiveHall", id) : sys::JumpManager::jumpToView(row->deply);
}

}  // namespace

std::string ActivityIcon::key() const {
    return type == Type::OperateAct ? atomOfActivityGroup(id) : std::to_string(id);
}

std::string ActivityItem::pictureOfGroup(int group) {
    const config::ActivityGroup* row = config::FunOpenData.DATA9.find(group);
    return row ? row->icon : atomOfActivityGroup(group);
}

EffectSlot ActivityItem::playAttention(int effectId, engine::Node& button) {
    return EffectCtl::playUiEff(effectId, button, kEffectPosition, -1);
}

void ActivityItem::init() {
    _uiPath = "src/data/ui/main/ActiveBtn";
    on("ButtonOnClick", &ActivityItem::ButtonOnClick);
}

void ActivityItem::openViewCallBack() {
    root().setName(_param.key());
    switch (_param.type) {
        case Type::OpenAct: return showOpenAct();
        case Type::FlowerRank: return showPicture("fun_open_flower_rank");
        case Type::CrossXiaofei: return showPicture("fun_open_cross_xiaofei");
        case Type::OperateAct: return showPicture(pictureOfGroup(_param.id));
        case Type::ShenShou: showPicture("fun_open_operate_monster"); return startCountdown();
        case Type::Schedule:
            if (const config::ActivityRow* row = ActiveHallCtrl::getCFGbyActId(_param.id)) showSchedule(*row);
    }
}

void ActivityItem::showPicture(const std::string& picture) {
    button("button").loadCSpriteNormal(kMainSheet, picture + ".png");
    setText(kLabel, "");
}

void ActivityItem::showOpenAct() {
    const int id = _param.id;
    if (const auto effectId = attentionEffectOf(id)) _effect = playAttention(*effectId, node("button"));
    showPicture(fmt::format("active_{}", isDailyFirstCharge(id) ? ACT_EVERY_FIRSTCHARGE : id));
    setVisible(kLabel, !isDailyFirstCharge(id) && id != ALL_OPEN_KEY);
    startCountdown();
}

void ActivityItem::showSchedule(const config::ActivityRow& row) {
    showPicture(fmt::format("active_{}", row.type));
    if (_param.end_time) {
        startCountdown();
        if (deservesReminder(row)) NoticeTipCtrl::instance->showActTipsView(row.id);
    } else {
        const config::TimeOfDay& start = row.time.at(0);
        setText(kLabel, fmt::format("{:02}:{:02}{}", start.hour, start.minute, config::lang[MainTexts::kStarts]));
        text(kLabel).setTextColor(kStartColor);
    }
}

void ActivityItem::startCountdown() {
    _countdown.toServerTime(
        _param.end_time.value_or(0), [this](int64_t left) { showTimeLeft(left); }, [this] { onEnded(); });
}

void ActivityItem::showTimeLeft(int64_t left) {
    const bool noShowDay = _param.type == Type::OpenAct && _param.id == ALL_EVERY_KEY;
    setText(kLabel, util::Tools::formatTime2(left, {.padded = true, .wrap = noShowDay}));
    if (_param.type == Type::OpenAct && left > 0) setRedPoint(hasReward(_param.id));
}

void ActivityItem::onEnded() {
    switch (_param.type) {
        case Type::ShenShou: return;  // it stays until the map's next time report
        case Type::OpenAct: return sys::fire(MainEvent::REMOVE_ITEM_IN_SECOND, this);
        default: close();
    }
}

void ActivityItem::setRedPoint(bool show) {
    util::Tools::addRedPoint(node("button"), show);
}

void ActivityItem::ButtonOnClick() {
    const int id = _param.id;
    switch (_param.type) {
        case Type::Schedule: return enterActivity(id);
        case Type::ShenShou: return OperateActivityCtrl::instance->enterTimeMap(id);
        case Type::FlowerRank: return FlowerRankCtrl::instance->openView();
        case Type::CrossXiaofei: return OperateActivityCtrl::instance->openCrossCostView();
        case Type::OperateAct: return OperateActivityCtrl::instance->openView(id);
        case Type::OpenAct:
            _effect.reset();
            if (id == ACT_EVERY_FIRSTCHARGE_TWO) return OpenActivityCtrl::instance->openEveryFirstView();
            sys::JumpManager::jumpToView({.kind = config::Jump::kFunction, .id = id});
    }
}

}  // namespace game
