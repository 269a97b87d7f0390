#include "game/boss/jinDi/JindiBossItem.h"

#include "data/cfg/BelongBossData.h"
#include "data/cfg/JindiBossData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MonData.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "game/boss/jinDi/JindiTexts.h"
#include "sys/Time.h"

namespace game {
namespace {

const TemplateRegistration<JindiBossItem> kTemplate("game/boss/jinDi/JindiBossItem");

constexpr std::string_view kSheet = "res/newui/fuben/jindi.csprite";

}  // namespace

void JindiBossItem::init() {
    _uiPath = "src/data/ui/boss/JindiBossItem";
    on("detailBtnClick", &JindiBossItem::detailBtnClick);
}

void JindiBossItem::setBossData(const proto::RealmBossEntry& record) {
    _data = record;
    _countdown.stop();
    engine::Text& time = text("time");
    time.setString("");

    // A boss without a row is left out of the tree; a card that gets one anyway shows no boss.
    const config::JindiBossTables::Boss* row =
        config::JindiBossData.DATA3.find(config::realmKey(record.floor, record.id));
    const config::MonsterRow* monster = row ? config::MonData.monster.find(row->boss.mon_id) : nullptr;
    setText("name", monster ? monster->name : "");
    setVisible("bgImg", row != nullptr);
    if (row) get<engine::Sprite>("bgImg").loadCSprite(kSheet, row->boss_img + ".png");

    // The card counts on from what it was filled with, without asking the clock again; its first tick shows the
    // value it was filled with once more.
    const int64_t left = static_cast<int64_t>(record.end_time) - sys::Time::instance->getServerTime();
    if (left <= 0) return;
    _countdown.fromSeconds(
        left,
        [line = engine::Handle<engine::Text>(time)](int64_t seconds) {
            if (line)
                line->setString(
                    seconds > 0 ? config::lang.format(JindiTexts::kRespawnIn, util::Tools::formatTime2(seconds)) : "");
        },
        {}, {.holdsStart = true});
}

void JindiBossItem::detailBtnClick() {
    if (_clickCallBack) _clickCallBack();
}

}  // namespace game
