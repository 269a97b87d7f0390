// What floats over a player figure: its name plate, its two titles and its battle flag.
#include "data/cfg/EscortData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/ModelHeightData.h"
#include "game/effect/EffectCtl.h"
#include "game/scene/SceneTexts.h"
#include "game/scene/livething/CommonName.h"
#include "game/scene/livething/Role.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/scene/map/MapCtl.h"
#include "util/ColorTools.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

constexpr int kFlagEffect = 30018;
constexpr float kFlagAbovePlate = 30;

constexpr int kBossOwnerTitle = 12004;

struct StatusTitle {
    int battleStatus;
    int titleId;
};
// The status is compared as a whole, not bit by bit: 128 earns 12002, while 192 matches no row and
// falls through to the later checks in getTitle2().
constexpr StatusTitle kStatusTitles[] = {{64, 12003}, {128, 12002}, {256, 12001}};

}  // namespace

// Stacks upwards from the plate and returns the height of the topmost title, or of the plate if
// there is none. With the plate at 200 and 20 high, a first title sits at 220. The second then
// goes to 260 if the first is visible and 40 high, to 240 if it is hidden, and to 220 if there is
// no first. The flag stands at 250 whatever the titles do, and does not count in the result.
float Role::stackLabels(Vec2 body, float seatX) {
    if (!_nameText) return body.y;

    // A seated figure bobs under a plate that stays still.
    const auto bodyHeight = static_cast<float>(config::ModelHeightData.heightOf(_vo->resId, getCurAnimName()));
    const float plateY = bodyHeight + (isSit() ? 0 : body.y);
    const float plateHeight = _nameText->getContentHei();
    _nameText->getLayer().setPosition(seatX, plateY);

    float y = plateY;
    float step = plateHeight;
    if (Effect* title = getTitle(TitleSlot::First)) {
        y += plateHeight;
        title->setPosition(body.x, y);
        if (title->isVisible()) step = title->getContentHeight();
    }
    if (Effect* title = getTitle(TitleSlot::Second)) {
        y += step;
        title->setPosition(body.x, y);
    }
    if (_flagIcon) _flagIcon->setPosition(body.x, plateY + plateHeight + kFlagAbovePlate);
    return y;
}

void Role::updateName() {
    if (isMainRole() || !MapCtl::instance->isMapType(SceneType::TOWER)) return LivethingObj::updateName();
    setName(config::lang[SceneTexts::kStranger]);
    setGuildName({});
    setMarryName(nullptr);
    setTeQuanImg(0);
}

// For the first slot the tower outranks a title lent by a task, which outranks the figure's own.
// The second slot is filled from getTitle2() in each case.
void Role::updateTitle() {
    int64_t titleId = _vo->title;
    if (!isMainRole() && MapCtl::instance->inTower()) {
        titleId = 0;
    } else if (const std::optional<int> lent = getTaskExAnim().title) {
        titleId = *lent;
    }
    checkTitle(TitleSlot::First, titleId);
    checkTitle(TitleSlot::Second, getTitle2());
    if (_odSteed) _odSteed->updateTitle();
}

// The first match wins: battle status, then boss ownership, then escort. 0 stands for no title.
int Role::getTitle2() const {
    for (const StatusTitle& earned : kStatusTitles) {
        if (earned.battleStatus == _vo->battle_status) return earned.titleId;
    }
    if (_vo->belong_boss == 1) return kBossOwnerTitle;
    const config::EscortRow* escort = config::EscortData.DATA1.find(_vo->escort_status);
    return escort ? escort->title : 0;
}

void Role::updateTitleVis() {
    setTitleVis(!isAttack() || isCar());
}

void Role::checkInSafeArea() {
    updateNameColor(MapCtl::instance->isInSafeArea(getGridPos()));
}

void Role::updateNameColor(bool inSafe) {
    if (!isInScene()) return;
    const bool isAlly = MapCtl::instance->isMapType(SceneType::GUILD_BATTLE) &&
                        util::Tools::compareId(_vo->guild_id, MainRoleVo::instance->guild_id);
    std::string_view hex = util::ColorData::SCENE_PLAYER_NAME_COLOR;
    // Green is tested before red, so an enemy inside a safe area is shown in green.
    if (inSafe || isAlly) {
        hex = util::ColorData::GREEN_COLOR;
    } else if (isEnemy() || pkRed()) {
        hex = util::ColorData::RED_COLOR;
    }
    const engine::Color color = util::ColorTools::ConvertHexToRGB(hex);
    setNameColor(color);
    if (_odSteed) _odSteed->setNameColor(color);
}

void Role::addFlag(int battleStatus) {
    if (battleStatus != BattleStatus::FLAG && battleStatus != BattleStatus::SPECIAL_FLAG) return;
    _flagIcon =
        EffectCtl::playNormalEff(kFlagEffect, {.parent = &getLayer(), .z = LTModelIdx::NAME_IDX, .force = true});
    // The new icon has no place of its own until the labels are stacked again.
    layout();
}

}  // namespace game
