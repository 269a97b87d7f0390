/*
 * Turns the ladder model's end time, two fighter records and HP events into the fight's HUD.
 * Opening locks the scene, subscribes to the events and draws at once from whatever the model
 * already holds; each later event redraws its own part. The end time drives one shared countdown:
 * first to the start of the fight, then, once enterFight has unlocked the scene, to its end. The
 * opponent's full HP is kept from their record in `_hpMax`, because an HP event brings only the
 * current value.
 */
#include "game/crossSrv/ladder/LadderSceneView.h"

#include <algorithm>
#include <cmath>

#include "data/cfg/BuffData.h"
#include "data/cfg/FaqiData.h"
#include "data/cfg/LadderData.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/common/CommonPower.h"
#include "game/crossSrv/ladder/LadderArtefacts.h"
#include "game/crossSrv/ladder/LadderCtrl.h"
#include "game/crossSrv/ladder/LadderEvent.h"
#include "game/fabao/FabaoCtrl.h"
#include "game/fabao/FabaoEvent.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/ObjAttrEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/LayerManager.h"
#include "sys/Time.h"
#include "util/tools/HeadIcon.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

constexpr int kOverMainScreen = 9;
constexpr int kLastArtefact = 7;  ///< The artefacts whose steps give ladder bonuses.
constexpr float kLevelGap = 5;
constexpr std::string_view kBonusSeparator = "、";

int64_t fightSeconds() {
    return config::LadderData.DATA1.fight_time.value;
}

// The separator goes only between parts: "a" joined into an empty text gives "a", and "b" after it
// gives "a、b".
void joinInto(std::string& text, const std::string& part) {
    if (!text.empty()) text += kBonusSeparator;
    text += part;
}

}  // namespace

// Rounds down, so 999 of 1000 shows 99 and only a full HP shows 100; 5 of 1000 shows 0 although
// some HP is left. The casts keep the division from being an integer one, and the clamp catches an
// HP above its maximum or below zero.
double LadderSceneView::hpPercent(int64_t hp, int64_t hpMax) {
    const double full = hpMax > 0 ? static_cast<double>(hpMax) : 1.0;
    return std::clamp(std::floor(static_cast<double>(hp) / full * 100), 0.0, 100.0);
}

// The `ladder::` prefix is needed: inside the class the plain name finds this two-argument member
// first.
std::string LadderSceneView::bonusText(const std::string& name, int64_t value) {
    return name + ladder::bonusText(value);
}

void LadderSceneView::init() {
    _uiPath = "src/data/ui/ladder/LadderSceneUI";
    setLayer(sys::LayerManager::instance->getMainUILayer());
    // Over the main screen, whose lock layer covers it through the ready seconds: the way out stays open.
    _uiOrder = kOverMainScreen;
    addResource("res/newui/main.csprite");
    addResource("res/newui/roleHead.csprite");
    on("exitScene", &LadderSceneView::exitScene);
    ignore("lockLayer");
}

void LadderSceneView::openViewCallBack() {
    get<engine::LoadingBar>("leftHP").setPercent(100);
    get<engine::LoadingBar>("rightHP").setPercent(100);
    setVisible("lockLayer", false);
    // The lock comes before setData, which may find the fight already running and unlock at once;
    // locking afterwards would undo that. If no end time is known yet, the lock holds until
    // SYNC_END_TIME brings one.
    _lockStatus = true;
    SceneCtl::instance->setLock(true);
    listen(LadderEvent::SYNC_END_TIME, &LadderSceneView::showDownTime);
    listen(LadderEvent::SYNC_SELF_INFO, &LadderSceneView::showSelfData);
    // The player's bonus line is built from the artefact records, so it is redrawn when these
    // change; the event's flag is not used.
    listen(FabaoEvent::RES_DO, [this](bool) { showSelfData(); });
    listen(LadderEvent::SYNC_OTHER_INFO, &LadderSceneView::showOtherData);
    listen(ObjAttrEvent::HP_CHANGE, &LadderSceneView::syncHP);
    setData();
    setSelfHp();
}

// Forgetting the opponent's full HP keeps the next opening from measuring a new opponent against
// the old maximum: syncHP leaves the right bar alone until showOtherData has filled it again.
void LadderSceneView::closeViewCallBack() {
    // The next map's entry unlocks the scene.
    _hpMax.reset();
}

void LadderSceneView::exitScene() {
    LadderCtrl::instance->requestLeaveFight();
}

void LadderSceneView::setData() {
    showDownTime();
    showSelfData();
    showOtherData();
}

// The count

void LadderSceneView::showDownTime() {
    const std::optional<uint32_t>& endTime = LadderCtrl::instance->model().endTime();
    if (!endTime) return;
    setVisible("textPrepareTime", true);
    const int64_t end = *endTime;
    const int64_t fightStart = end - fightSeconds();
    const int64_t now = sys::Time::instance->getServerTime();
    if (fightStart <= now) {
        enterFight();
        // A fight that still has time left draws its count at once; only an end already passed
        // waits for the first tick.
        return countFight(end, end <= now);
    }
    // Set again here because a new end time can arrive after an earlier one has already unlocked
    // the scene.
    _lockStatus = true;
    OperateCtl::instance->clearOperate();
    SceneCtl::instance->setLock(true);
    // The ready phase ends with its last second still shown, and the fight's count draws from its next second.
    _countdown.toServerTime(fightStart, drawDigits(),
                            [this, end] {
                                // Runs when the ready count reaches the fight's start, and
                                // restarts the same countdown towards the end captured above.
                                enterFight();
                                countFight(end, true);
                            },
                            {.keepsLastDrawn = true});
}

void LadderSceneView::countFight(int64_t endTime, bool waitsFirstTick) {
    // The fight's end hides the count.
    _countdown.toServerTime(endTime, drawDigits(), [this] { setVisible("textPrepareTime", false); },
                            {.keepsLastDrawn = true, .waitsFirstTick = waitsFirstTick});
}

// The returned function holds a handle to the digits and tests it at each draw, so a tick that
// finds them gone does nothing.
util::Countdown::Draw LadderSceneView::drawDigits() {
    return [digits = engine::Handle<engine::TextAtlas>(get<engine::TextAtlas>("textPrepareTime"))](int64_t left) {
        if (digits) digits->setString(std::to_string(left));
    };
}

// Reached from the end of the ready count or straight from showDownTime. An end time that arrives
// during the fight runs it again, so its steps must bear repeating.
void LadderSceneView::enterFight() {
    _lockStatus = false;
    SceneCtl::instance->unLock();
    OperateCtl::instance->doHang();
}

// The two sides

void LadderSceneView::showSelfData() {
    const MainRoleVo* role = MainRoleVo::instance.get();
    if (role) {
        setText("leftName", role->name);
        util::Tools::setHeadIcon(role->role_sex, role->icon, image("leftRoleIcon"));
        nested<CommonPower>("leftPow").setNum(role->role_fc);
    }
    const proto::U32501* self = LadderCtrl::instance->selfInfo();
    if (!self) return;
    setText("leftLevel", LadderCtrl::getLevelGradeByScore(self->jifen).name);
    const engine::Text& name = text("leftName");
    // The grade follows the name's measured right edge, so the name must be set first: an edge at
    // 200 puts the grade at 205.
    text("leftLevel").setPositionX(name.getBoundingBox().maxX() + kLevelGap);

    std::string bonuses;
    const FabaoCtrl* artefacts = FabaoCtrl::instance.get();
    for (const auto& [id, artefact] : config::FaqiData.DATA2) {
        // Stopping at the first higher id relies on the table running in ascending id order; an
        // unordered one would lose artefacts.
        if (id > kLastArtefact) break;
        const proto::FaqiRecord* record = artefacts ? artefacts->getMsg(id) : nullptr;
        if (!record) continue;
        const config::FaqiStepBuff* step = config::FaqiData.findStep(id, record->step);
        if (!step) continue;
        // An artefact without a record, a row for its step or a ladder bonus is left out of the
        // line, which may end up empty.
        const std::optional<int64_t> value = ladder::buffBonus(config::BuffData.find(step->buff.id, step->buff.lev));
        if (value) joinInto(bonuses, bonusText(artefact.attr_desc, *value));
    }
    setText("leftProText", bonuses);
}

void LadderSceneView::showOtherData() {
    const auto& other = LadderCtrl::instance->model().otherInfo();
    if (!other) return;
    setText("rightName", other->name);
    util::Tools::setHeadIcon(other->sex, other->icon, image("rightRoleIcon"));
    int64_t power = 0;
    // Zero marks an opponent who is known but whose attributes may lack a full HP; syncHP then
    // leaves the bar alone instead of dividing by a made-up maximum.
    _hpMax = 0;
    for (const proto::ShowArg& attr : other->show_arg) {
        if (attr.key == proto::U32505::kHpMaxKey) _hpMax = attr.value;
        if (attr.key == proto::U32505::kPowerKey) power = attr.value;
    }
    nested<CommonPower>("rightPow").setNum(power);
    setText("rightLevel", LadderCtrl::getLevelGradeByScore(other->jifen).name);
    const engine::Text& name = text("rightName");
    // Mirrors the left side: the grade is placed from the name's left edge, so an edge at 600
    // gives 595.
    text("rightLevel").setPositionX(name.getBoundingBox().minX() - kLevelGap);

    std::string bonuses;
    for (const proto::LadderBuff& entry : other->buff) {
        const config::BuffRow* buff = config::BuffData.find(entry.id, static_cast<int>(entry.lev));
        // The row's name is read only after a value was found, which relies on buffBonus giving
        // none for a null row.
        if (const std::optional<int64_t> value = ladder::buffBonus(buff))
            joinInto(bonuses, bonusText(buff->name, *value));
    }
    setText("rightProText", bonuses);
}

// HP

void LadderSceneView::syncHP(ObjId, int64_t hp, Int64 roleId) {
    const auto& other = LadderCtrl::instance->model().otherInfo();
    if (!other) return;
    if (MainRoleVo::instance && util::Tools::isSameId(roleId, MainRoleVo::instance->id)) return setSelfHp();
    if (util::Tools::isSameId(roleId, other->rid) && _hpMax && *_hpMax > 0) {
        get<engine::LoadingBar>("rightHP").setPercent(hpPercent(hp, *_hpMax));
    }
}

void LadderSceneView::setSelfHp() {
    const MainRoleVo* role = MainRoleVo::instance.get();
    if (role) get<engine::LoadingBar>("leftHP").setPercent(hpPercent(role->hp, role->hp_max));
}

}  // namespace game
