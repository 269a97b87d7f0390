/*
 * Fills one line of the scene panel and handles the touch on it. A monster shows its name alone; a
 * boss shows its name and either a countdown or the word that it is up. Filling also stores the
 * target in _curMonPos, which the touch handler walks to.
 */
#include "game/boss/jinDi/JindiBossInfoTextItem.h"

#include "data/cfg/BelongBossData.h"
#include "data/cfg/JindiBossData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MonData.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/boss/jinDi/JindiTexts.h"
#include "game/operate/OperateCtl.h"
#include "sys/Time.h"
#include "util/ColorData.h"
#include "util/ColorTools.h"

namespace game {
namespace {

std::string monsterName(int monsterId) {
    const config::MonsterRow* monster = config::MonData.monster.find(monsterId);
    return monster ? monster->name : "";
}

void showUp(engine::Text& time) {
    time.setString(config::lang[JindiTexts::kBossUp]);
    time.setTextColor(util::ColorTools::getC4bColor(util::ColorData::GREEN_COLOR));
}

}  // namespace

void JindiBossInfoTextItem::init() {
    _uiPath = "src/data/ui/boss/JindiSceneTextItem";
    on("startFindWay", &JindiBossInfoTextItem::startFindWay);
}

void JindiBossInfoTextItem::openViewCallBack() {
    // reset takes its line by value, so it works on a copy that it can move back into _param.
    reset(_param);
}

void JindiBossInfoTextItem::reset(JindiSceneLine line) {
    _param = std::move(line);
    engine::Text& time = text("timeText");
    if (!_param.boss) {
        // A countdown left from an earlier boss would otherwise write over the time text emptied
        // below.
        _countdown.stop();
        _curMonPos = _param.mon;
        setText("nameText", monsterName(_param.mon.mon_id));
        time.setString("");
        return;
    }

    // Bosses are keyed by floor and id together.
    const config::JindiBossTables::Boss* row =
        config::JindiBossData.DATA3.find(config::realmKey(_param.record.floor, _param.record.id));
    if (!row) return;
    _curMonPos = row->boss;
    setText("nameText", monsterName(row->boss.mon_id));
    _countdown.stop();
    // The difference is signed, so a time that has passed comes out at or below zero: an end of
    // 1000 at server time 1010 leaves -10, and the boss is shown as up without a countdown.
    const int64_t left = static_cast<int64_t>(_param.record.end_time) - sys::Time::instance->getServerTime();
    if (left <= 0) return showUp(time);
    // The line counts on from what it was filled with; its first tick shows that value once more.
    time.setTextColor(util::ColorTools::getC4bColor(util::ColorData::RED_COLOR));
    _countdown.fromSeconds(left,
                           [line = engine::Handle<engine::Text>(time)](int64_t seconds) {
                               // The text may be gone by the time a tick comes, so the callback
                               // holds a handle and checks it.
                               if (!line) return;
                               seconds > 0 ? line->setString(util::Tools::formatTime2(seconds)) : showUp(*line);
                           },
                           {}, {.holdsStart = true});
}

void JindiBossInfoTextItem::startFindWay() {
    if (!_curMonPos || !OperateCtl::instance) return;
    OperateCtl::instance->doFindWay(*_curMonPos, [] {
        // This runs later than the check above, so the controller is tested again before automatic
        // battle starts.
        if (OperateCtl::instance) OperateCtl::instance->doHang();
    });
}

}  // namespace game
