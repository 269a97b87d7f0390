/*
 * Draws the escort window from the controller's record and sends the player's choices back through
 * the controller. setData runs on opening and after each report from the server; it redraws the
 * cards, takes over the current colour and resets the target. From these two colours setItemNum
 * finds the upgrade's cost, which the token count and upColorGrade then use, and resetBtn sets the
 * buttons. Starting an escort passes through up to two confirmations before the request goes out.
 * A change in the bag refreshes the count and may finish an upgrade that waited for bought tokens.
 */
#include "game/convoy/ConvoyMainView.h"

#include <fmt/format.h>

#include "data/cfg/ActivityConst.h"
#include "data/cfg/EscortData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/ModelData.h"
#include "data/cfg/TitleData.h"
#include "engine/scene/Sprite.h"
#include "engine/sheet/Sheet.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Text.h"
#include "game/activeHall/ActiveHallCtrl.h"
#include "game/activity/ActivityCtrl.h"
#include "game/bag/BagChange.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/common/CommonTexts.h"
#include "game/convoy/ConvoyCtrl.h"
#include "game/convoy/ConvoyEvent.h"
#include "game/convoy/ConvoyRules.h"
#include "game/convoy/ConvoyTexts.h"
#include "game/effect/AnimBase.h"
#include "game/scene/SceneConst.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/shop/ShopCtrl.h"
#include "game/tips/TipCtrl.h"
#include "sys/PathDefine.h"
#include "sys/Scope.h"
#include "util/ColorTools.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

const TemplateRegistration<ConvoyNPCItemView> kCard("game/convoy/ConvoyNPCItem");

constexpr std::string_view kTitleSheet = "res/effect/title.csprite";
/// What the tutorial hears of as the escort window opens.
constexpr int kEscortFunction = 2242;

bool isDoubled() {
    return ActivityCtrl::instance->checkIsOpenByType(config::ACTIVITY::ACT_TYPE_CONVOY);
}

const std::optional<proto::U16902>& record() {
    return ConvoyCtrl::instance->convoyData();
}

/// The painting model's row of its still stand, or its fallback's.
const config::ModelRow* standRow(int modelId) {
    // The key must match what showMonster plays: the same action, direction and fallback. No key
    // or no row gives null, which callers take as a painting without a picture.
    const auto key = sys::PathDefine::getAnimKeyName(modelId, "stand", 1, ModelAnimName::AEROBAT);
    return key ? config::ModelData.model.find(*key) : nullptr;
}

/// The escort token, as the first cost of the first upgrade of colour 4 names it.
const config::ItemRow* tokenRow() {
    const auto* rows = config::EscortData.DATA2.find(convoy::kFirstTarget);
    // Each level may be missing, and front() on an empty list is undefined, so both lists are
    // checked first. On null the window leaves the token's name blank.
    if (!rows || rows->empty() || rows->front().loss.empty()) return nullptr;
    return config::ItemData.DATA1.find(rows->front().loss.front().base_id);
}

}  // namespace

// A card --------------------------------------------------------------------------------------------------------------

ConvoyNPCItemView::ConvoyNPCItemView() = default;
// Constructor and destructor are defined here because the header only declares AnimBase, while the
// owned member needs the full type to release it.
ConvoyNPCItemView::~ConvoyNPCItemView() = default;

void ConvoyNPCItemView::init() {
    _uiPath = "src/data/ui/convoy/ConvoyNPCItem";
}

void ConvoyNPCItemView::closeViewCallBack() {
    _anim.reset();
}

void ConvoyNPCItemView::setData(int color) {
    // Before the role's data exists the level counts as 0, and escortExp yields 0 for a level
    // without a row.
    const int level = MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
    setText("expText", config::lang.format(ConvoyTexts::kCardExp, convoy::escortExp(level, color, isDoubled())));
    const config::EscortRow* row = config::EscortData.DATA1.find(color);
    showMonster(row ? row->model_id : 0);
}

void ConvoyNPCItemView::showMonster(int modelId) {
    // The old figure goes first, so a model without a stand row leaves the card empty instead of
    // showing the previous painting.
    _anim.reset();
    if (!standRow(modelId)) return;
    _anim = engine::make<AnimBase>(true);
    _anim->addTo(node("npcNode"));
    _anim->playAnim(sys::PathDefine::getAerobatPath(modelId),
                    {.resId = modelId, .action = "stand", .dir = 1, .fallback = ModelAnimName::AEROBAT});
}

void ConvoyNPCItemView::shoExp(bool visible) {
    setVisible("npcNode", visible);
    setVisible("expText", visible);
}

// The window ----------------------------------------------------------------------------------------------------------

void ConvoyMainView::init() {
    _uiPath = "src/data/ui/convoy/ConvoyView";
    // The emblem sheet is loaded with the window because setData draws from it directly, whereas
    // the still pictures fetch their sheets one by one.
    addResource(std::string(kTitleSheet));
    ignore("blockTouch");
    on("closeView", &ConvoyMainView::close);
    on("toPrev", &ConvoyMainView::toPrev);
    on("toNext", &ConvoyMainView::toNext);
    on("upColorGrade", &ConvoyMainView::upColorGrade);
    on("showRule", &ConvoyMainView::showRule);
    on("startConvoy", &ConvoyMainView::startConvoy);
}

void ConvoyMainView::openViewCallBack() {
    listen(ConvoyEvent::SYNC_CONCOY_INFO, &ConvoyMainView::setData);
    listenToBag(*this, &ConvoyMainView::onBagChange);
    _buyWaiting = false;
    get<engine::CheckBox>("autoBuyBox").setSelected(true);
    for (size_t k = 0; k < kColors.size(); ++k)
        nested<ConvoyNPCItemView>(fmt::format("item{}", k + 1)).setData(kColors[k]);
    // If no record is held yet, this returns at once, and the listener above draws the window when
    // the server's reply arrives.
    setData();
    const config::ItemRow* token = tokenRow();
    setText("itemNameText", token ? token->name : "");
    sys::fire(MainEvent::OPEN_VIEW, OpenedView{.kind = 2, .id = Value(kEscortFunction)});
}

void ConvoyMainView::closeViewCallBack() {
    // Dropping the scope here keeps a sheet that is still loading from drawing into the closed
    // window.
    _stills.reset();
    _buyWaiting = false;
    _lossData = nullptr;
}

void ConvoyMainView::setData() {
    const std::optional<proto::U16902>& held = record();
    if (!held) return;
    setText("activityText", ActiveHallCtrl::getActTimeStr(config::ACT_HALL_TYPE::EXCORT));
    setVisible("doubleText", isDoubled());
    const config::EscortRoad& road = config::escortRoad();
    // The floor keeps the number from going negative when more escorts are done than the road's
    // times: with times 3, one done shows 2, and four done show 0.
    setText("concoyTimeText", std::to_string(std::max(0, road.times - held->play_times)));

    // The sheets of the last redraw go, and with them any that has not come yet.
    _stills = std::make_unique<sys::Scope>();
    for (size_t k = 0; k < kColors.size(); ++k) {
        const int color = kColors[k];
        const std::string slot = std::to_string(k + 1);
        auto& still = get<engine::Sprite>("empty_img_" + slot);
        auto& emblem = get<engine::Sprite>("title_" + slot);
        auto& card = nested<ConvoyNPCItemView>("item" + slot);
        const config::EscortRow* row = config::EscortData.DATA1.find(color);
        // The current card shows its moving figure, experience and emblem; the others show a still
        // picture. A colour outside kColors makes no card current.
        const bool current = color == held->escort_color;
        card.shoExp(current);
        still.setVisible(!current);
        emblem.setVisible(current);
        if (!row) continue;
        if (current) {
            const config::TitleRow* title = config::TitleData.DATA1.find(row->title);
            if (title) emblem.loadCSprite(kTitleSheet, fmt::format("{}.png", title->icon));
            emblem.setVisible(title != nullptr);
            continue;
        }
        const config::ModelRow* stand = standRow(row->model_id);
        still.setVisible(stand != nullptr);
        if (!stand) continue;
        const std::string sheet = sys::PathDefine::getAerobatPath(row->model_id);
        // The still picture is the last frame of the stand animation, so an endFrame of 7 picks
        // "7.png".
        const std::string frame = fmt::format("{}.png", stand->endFrame);
        // The sheet may arrive after this loop has ended, so the callback copies the sheet and
        // frame names and refers only to the sprite.
        _stills->loadAsset(sheet, _stills->guard([&still, sheet, frame](engine::Sheet* loaded) {
            if (loaded) still.loadCSprite(sheet, frame);
        }));
    }

    _curColor = held->escort_color;
    // Each record puts the target back to one above the current colour, dropping what the player
    // had picked: 4 gives 5, while 6 stays 6. Both colours must be set before the two calls below,
    // which read them.
    _toColor = std::min(_curColor + 1, convoy::kTopColor);
    setItemNum();
    resetBtn();
}

void ConvoyMainView::setItemNum() {
    engine::Text& name = text("colorText");
    // The names start at the first card's colour, so target 4 has index 1. The range check leaves
    // the text blank for a colour without a name, such as 0.
    const int index = _toColor - ConvoyMainView::kColors.front();
    const bool named = index >= 0 && static_cast<size_t>(index) < ConvoyTexts::kColorNames.size();
    name.setString(named ? config::lang[ConvoyTexts::kColorNames[static_cast<size_t>(index)]] : "");
    name.setTextColor(util::ColorTools::ConvertHexToRGB(util::ColorTools::GetColorByQuantity(_toColor)));

    // The cost belongs to this exact pair of colours, so it must be looked up again whenever
    // either changes. Null means that the table has no such step, which the readers of _lossData
    // check for.
    _lossData = convoy::findUpgrade(_curColor, _toColor);
    setHasItemNum();
}

void ConvoyMainView::setHasItemNum() {
    engine::Text& count = text("itemNumText");
    // With nothing to pay, the count is a plain 0 in the colour of a covered cost, not of a
    // shortage.
    if (!_lossData || _lossData->loss.empty() || _curColor >= convoy::kTopColor) {
        count.setString("0");
        count.setTextColor(util::ColorTools::coveredColor(true));
        return;
    }
    // Only the first cost is counted, as in upColorGrade and tokenRow. Holding 3 of 5 uses the
    // uncovered colour; 5 of 5 is covered.
    const config::ItemAmount& cost = _lossData->loss.front();
    const int64_t held = BagCtrl::instance->getItemNum(cost.base_id);
    count.setString(util::Tools::progressText(held, cost.num));
    count.setTextColor(util::ColorTools::coveredColor(held >= cost.num));
}

void ConvoyMainView::resetBtn() {
    const convoy::TargetButtons buttons = convoy::targetButtons(_curColor, _toColor);
    button("prevBtn").setEnabled(buttons.prev);
    button("prevBtn").setBright(buttons.prev);
    button("nextBtn").setEnabled(buttons.next);
    button("nextBtn").setBright(buttons.next);
    button("upColorBtn").setEnabled(buttons.upgrade);
    button("upColorBtn").setBright(buttons.upgrade);
}

void ConvoyMainView::toPrev() {
    // No bound is checked here or in toNext. Once a record has been drawn, the buttons that
    // resetBtn disables keep the target in range, so it must run after each step.
    _toColor -= 1;
    setItemNum();
    resetBtn();
}

void ConvoyMainView::toNext() {
    _toColor += 1;
    setItemNum();
    resetBtn();
}

void ConvoyMainView::upColorGrade() {
    if (_curColor >= convoy::kTopColor) return util::Tools::sendNoticeByKey("notice_escort_max_color");
    if (!_lossData || _lossData->loss.empty()) return;
    const config::ItemAmount& cost = _lossData->loss.front();
    // The bag is read anew because this also runs from onBagChange, after tokens have been bought.
    const int64_t held = BagCtrl::instance->getItemNum(cost.base_id);
    if (held < cost.num) {
        if (!get<engine::CheckBox>("autoBuyBox").isSelected()) return showNotice(CommonTexts::kNotInBag);
        ShopCtrl::instance->quickAutoPurchase({.itemId = cost.base_id, .num = cost.num, .hasNum = held});
        // The upgrade request is not sent yet; the next bag change calls this method again.
        _buyWaiting = true;
        return;
    }
    ConvoyCtrl::instance->flushColor(_toColor);
}

void ConvoyMainView::onBagChange() {
    if (_buyWaiting) {
        upColorGrade();
        // Cleared after the call, because upColorGrade may buy again and set it. One press thus
        // leads to one retry at most, not to a chain of purchases.
        _buyWaiting = false;
    }
    setHasItemNum();
}

void ConvoyMainView::startConvoy() {
    const std::optional<proto::U16902>& held = record();
    if (!held) return;
    if (held->timeout > 0) return util::Tools::sendNoticeByKey("notice_escort_now");
    if (held->play_times == convoy::kEscortsADay) return showNotice(ConvoyTexts::kEscortsUsedUp);
    // Outside the double period the player is asked first, and checkConvoy may then ask about the
    // colour. An undoubled escort of colour 4 takes two confirmations, a doubled one of colour 6
    // none.
    if (isDoubled()) return checkConvoy();
    askToConfirm(ConvoyTexts::kNotDoubled, guard(&ConvoyMainView::checkConvoy));
}

void ConvoyMainView::checkConvoy() {
    if (_curColor >= convoy::kTopColor) return beginConvoy();
    askToConfirm(ConvoyTexts::kNotTopColor, guard(&ConvoyMainView::beginConvoy));
}

void ConvoyMainView::beginConvoy() {
    // The window closes without waiting for the answer. The record that reports the running escort
    // makes the controller start the walk and open the in-scene panel.
    ConvoyCtrl::instance->startConvoy();
    close();
}

void ConvoyMainView::showRule() {
    TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], config::lang[ConvoyTexts::kRules]);
}

}  // namespace game
