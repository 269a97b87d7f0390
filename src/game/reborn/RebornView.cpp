/*
 * Fills the revive dialog by the kind of map the role died on: the map decides the button titles,
 * whether the paid button works, the countdown's text and the lines about the death. The free
 * button and the end of the countdown run the same handler. Both revives only send a request
 * through RebornCtrl; nothing here closes the dialog, which happens when the revival arrives.
 */
#include "game/reborn/RebornView.h"

#include "data/cfg/Lang.h"
#include "data/cfg/MiscData.h"
#include "engine/ui/Text.h"
#include "game/asura/AsuraCtrl.h"
#include "game/bag/BagCtrl.h"
#include "game/base/NoticeEvent.h"
#include "game/guild/war/GuildWarCtrl.h"
#include "game/reborn/RebornCtrl.h"
#include "game/reborn/RebornTexts.h"
#include "game/scene/SceneTexts.h"
#include "game/scene/map/MapCtl.h"
#include "game/tower/TowerCtrl.h"
#include "util/Markup.h"
#include "util/RichTextEx.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

using config::lang;
using ReviveType = proto::P12021::Type;

constexpr int kCountdownSeconds = 30;
constexpr float kRaisedLineY = 440;

bool isOn(SceneType type) {
    return MapCtl::instance->isMapType(type);
}

}  // namespace

void RebornView::init() {
    _uiPath = "src/data/ui/reborn/RebornUI";
    setLayer(sys::Layer::CHAT);
    on("onGoldBtnClick", &RebornView::onGoldBtnClick);
    on("onFreeBtnClick", &RebornView::onFreeBtnClick);
}

void RebornView::openViewCallBack() {
    setUpButtons();
    showDeathLine();

    // The countdown keeps this handle and rewrites the one rich text on its ticks, looking up the
    // text id that setUpButtons chose.
    const engine::Handle<util::RichTextEx> line =
        util::Tools::ConvertTextToRichText(text("timeText"), "", true).richText;
    _countdown.fromSeconds(
        kCountdownSeconds, [this, line](int64_t left) { line->reset(lang.format(_countdownText, left)); },
        [this] { onFreeBtnClick(); });
}

void RebornView::setUpButtons() {
    _countdownText = RebornTexts::kCountdown;
    setText("freeBtn", lang[RebornTexts::kReviveFree]);
    if (isOn(SceneType::MOJING_BOSS)) {
        widget("goldBtn").setEnabled(false);
        setText("goldBtn", lang[RebornTexts::kReviveByGold]);
    } else if (isOn(SceneType::GUILD_WAR)) {
        const bool holdsTotems = GuildWarCtrl::instance->getModel().isMyHoldTotems();
        widget("goldBtn").setEnabled(holdsTotems);
        setText("goldBtn", lang[RebornTexts::kReviveAtTotem]);
        setText("freeBtn", lang[RebornTexts::kReviveAtCamp]);
        _countdownText = holdsTotems ? RebornTexts::kWarCountdownWithTotems : RebornTexts::kWarCountdown;
    } else {
        // A count of 0 sets the flag, which titles the button with the gold text and makes a click
        // ask first; 1 or more clears it.
        _paysGold = BagCtrl::instance->getItemNum(config::MiscData.DATA1.reborn_id.value) <= 0;
        setText("goldBtn", lang[_paysGold ? RebornTexts::kReviveByGold : RebornTexts::kReviveByItem]);
    }
}

void RebornView::showDeathLine() {
    const bool isInTower = isOn(SceneType::TOWER) || isOn(SceneType::CROSS_TOWER);
    std::string line = lang[RebornTexts::kDied];
    // The name passes through escapeMarkup because the line is parsed as rich text. On TOWER a
    // known killer still reads as the stranger; on CROSS_TOWER the stranger stands in only when no
    // name came. Elsewhere a missing name leaves the plain kDied line.
    if (_param && !isOn(SceneType::TOWER)) {
        line = lang.format(RebornTexts::kKilledBy, util::escapeMarkup(*_param));
    } else if (isInTower) {
        line = lang.format(RebornTexts::kKilledBy, lang[SceneTexts::kStranger]);
    }

    setVisible("descText2", isInTower);
    if (isInTower) {
        const bool falls = isOn(SceneType::TOWER) ? TowerCtrl::instance->getIsFall() : AsuraCtrl::instance->getIsFall();
        setText("descText2", lang[falls ? RebornTexts::kDropsLayer : RebornTexts::kKeepsLayer]);
        node("descText").setPositionY(kRaisedLineY);
    }
    util::Tools::ConvertTextToRichText(text("descText"), line, true);
}

void RebornView::onFreeBtnClick() {
    RebornCtrl::reqReborn(ReviveType::Free);
}

void RebornView::onGoldBtnClick() {
    const auto pay = [] { RebornCtrl::reqReborn(ReviveType::Paid); };
    // In the guild war the paid button means reviving at a totem, so it sends at once, before the
    // flag is looked at.
    if (isOn(SceneType::GUILD_WAR) || !_paysGold) return pay();
    sys::fire(NoticeEvent::SHOW_POP_PANEL_MSG, PopMsgParam{.btn_type = PopMsgParam::Buttons::CancelAndConfirm,
                                                           .contens = lang[RebornTexts::kConfirmGold],
                                                           .btn_callback = {nullptr, guard(pay)},
                                                           .noAlert = "gold_reborn"});
}

}  // namespace game
