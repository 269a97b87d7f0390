/*
 * Draws one `TitleState` as a row of the title window and sends the request that its button stands
 * for. `onFlush` sets each visible part anew from the current data, so nothing of a previously
 * shown title remains. The state in that data decides both the button's caption and, in
 * `onOperate`, which request is sent. A click does not redraw the row.
 */
#include "game/title/TitleItem.h"

#include "data/cfg/Lang.h"
#include "data/cfg/TitleData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/effect/EffectCtl.h"
#include "game/title/TitleTexts.h"
#include "sys/Time.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

constexpr std::string_view kPictureSheet = "res/effect/title.csprite";
constexpr std::string_view kCommonSheet = "res/newui/common.csprite";
constexpr int kEffectZ = 1;

// A title need not carry every attribute; a label missing from its map reads as 0, so the three
// numbers are filled in for any title.
int64_t attrOf(const config::TitleRow& row, std::string_view label) {
    const auto found = row.attr.find(label);
    return found == row.attr.end() ? 0 : found->second;
}

}  // namespace

void TitleItem::init() {
    _uiPath = "src/data/ui/title/TitleItem";
    on("onOperate", &TitleItem::onOperate);
}

void TitleItem::onFlush() {
    const config::TitleRow& row = *data().row;
    // Worn counts as owned here, so a worn title keeps its button and hides the condition.
    const bool owned = data().state != TitleState::NotOwned;
    const bool worn = data().state == TitleState::Worn;
    showPicture(row);

    setText("labelDmg", config::lang[TitleTexts::kDmg]);
    setText("labelDefence", config::lang[TitleTexts::kDefence]);
    setText("labelHp", config::lang[TitleTexts::kHp]);
    setText("textDmg", std::to_string(attrOf(row, "dmg")));
    setText("textDefence", std::to_string(attrOf(row, "defence")));
    setText("textHp", std::to_string(attrOf(row, "hp_max")));

    const proto::TitleOwned* record = TitleCtrl::instance->GetTitleInfoById(row.id);
    // The end time is measured against the server's clock. At server time 1000 a `ts` of 1600 is
    // shown, while 1000 or 0 is not, and neither is a title without a record.
    const bool timed = owned && record && record->ts > sys::Time::instance->getServerTime();
    setVisible("textRemain", timed);
    if (timed) setText("textRemain", util::Tools::formatDate(config::lang[TitleTexts::kRemain], record->ts));

    setVisible("textCondition", !owned);
    setText("textCondition", row.desc);
    setVisible("imgUseFlag", worn);

    engine::Button& operate = button("btnOperate");
    operate.setVisible(owned);
    operate.loadCSpriteNormal(kCommonSheet, worn ? "button3.png" : "button1.png");
    operate.setTitleText(config::lang[worn ? TitleTexts::kTakeOff : TitleTexts::kWear]);
}

void TitleItem::showPicture(const config::TitleRow& row) {
    // The old effect goes first, because a title that has only a picture starts no new one to
    // replace it.
    _effect.reset();
    const std::optional<int> effect = TitleCtrl::GetTitleEffectById(row.id);
    setVisible("imgTitle", !effect);
    if (effect) {
        _effect = EffectCtl::playUiEff(*effect, node("effect_contianer"), {}, kEffectZ);
    } else {
        image("imgTitle").loadCSprite(kPictureSheet, fmt::format("{}.png", row.icon));
    }
}

void TitleItem::onOperate() {
    // The data is tested for presence before `data()` is read. The button is hidden for a title
    // that is not owned, and this check refuses the request as well.
    if (!getData() || data().state == TitleState::NotOwned) return;
    if (data().state == TitleState::Worn) return TitleCtrl::instance->sendUnloadReq(data().row->id);
    TitleCtrl::instance->sendPutOnReq(data().row->id);
}

}  // namespace game
