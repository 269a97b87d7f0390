/*
 * Shows how far the selected worn piece has been refined with three kinds of item, and the power
 * gained by it. kindsOfSelected joins the tier's caps, the bag's counts and the piece's used
 * counts; both the display and the button work from it, so they judge by the same figures. A bag
 * change redraws only the consumption part, while an equipment change or a reply also sets the
 * list again. Pressing the button sends the position alone.
 */
#include "game/equip/EquipJingLianView.h"

#include "data/cfg/AttrData.h"
#include "data/cfg/EqmSmelterData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_161.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/bag/BagChange.h"
#include "game/bag/EquipEvent.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/common/CommonPower.h"
#include "game/common/GameItem.h"
#include "game/equip/EquipCtrl.h"
#include "game/equip/EquipTexts.h"
#include "util/tools/Attributes.h"

namespace game {
namespace {

const ForgeTabRegistration<EquipJingLianView> kTab("EquipJingLian");
constexpr int kEquipJingLianViewOwnJumpKind = 1;
constexpr int kEquipJingLianViewOwnJumpId = 7;
constexpr engine::Color kCappedRed{255, 54, 0, 255};
constexpr engine::Color kWhite{255, 255, 255, 255};
/// How far the tier numeral and its "转" stand left of the third number sprite's place.
constexpr float kNumeralLeft = 37;
constexpr float kZhuanLeft = 12;
constexpr float kEquipJingLianViewEntryGap = 6;

// Only the first entry of a loss list names the refine item; an empty list gives id 0.
int firstItemOf(const config::Losses& losses) {
    return losses.empty() ? 0 : losses.front().base_id;
}

}  // namespace

void EquipJingLianView::init() {
    _uiPath = "src/data/ui/equip/EquipJingLianUI";
    addResource(std::string(kEquipSheet));
    on("onClickUpgrade", &EquipJingLianView::onClickUpgrade);
}

void EquipJingLianView::openViewCallBack() {
    button("btnUpgrade").setTitleText(config::lang[EquipTexts::kRefineTitle]);
    listen(EquipEvent::EQUIP_CHANGE, [this] { flush(); });
    listenToBag(scope(), [this] { flushConsume(); });
    _firstRefresh = true;
    initEquipList(get<engine::ListView>("listEquip"), EquipModel::getEquipPosList(), kEquipJingLianViewEntryGap);
    selectRow(1);
    sys::fire(MainEvent::OPEN_VIEW, OpenedView{kEquipJingLianViewOwnJumpKind, kEquipJingLianViewOwnJumpId});
}

void EquipJingLianView::closeViewCallBack() {
    list().clean();
}

// The reply's fields are not read: flush takes the new figures from the records. On a closed page
// the notice still appears, but flush does nothing.
void EquipJingLianView::jingLianResult(const proto::U16117&) {
    _afterResult = true;
    showNotice(EquipTexts::kRefined);
    flush();
}

void EquipJingLianView::flush() {
    if (!isOpen()) return;
    list().setDataList(EquipModel::getEquipPosList());
    showSelected();
}

void EquipJingLianView::onSelect(int) {
    showSelected();
}

// With no piece at the position, the cell and the name are cleared, and flushConsume then hides
// the refine rows and the button.
void EquipJingLianView::showSelected() {
    const EquipRecord* piece = selectedPiece();
    auto& cell = nested<GameItem>("curEquip");
    cell.setData(piece ? std::optional<ItemInfo>(*piece) : std::nullopt);
    setText("textCurName", piece ? piece->name() : "");
    flushConsume();
}

// Empty both when no piece is worn and when the table has no row for its tier. Items, caps and the
// piece's jingLian counts are matched by index, so all three must keep the order damage, defence,
// life.
std::optional<std::array<EquipJingLianView::Kind, EquipJingLianView::kKinds>> EquipJingLianView::kindsOfSelected()
    const {
    const EquipRecord* piece = selectedPiece();
    const config::EqmSmelterTables::Refine* row = piece ? config::EqmSmelterData.DATA5.find(piece->equip_lev) : nullptr;
    if (!row) return {};
    const std::array<int, kKinds> items{firstItemOf(row->dmg_loss), firstItemOf(row->def_loss),
                                        firstItemOf(row->hp_loss)};
    const std::array<int, kKinds> caps{row->dmg_max, row->def_max, row->hp_max};
    std::array<Kind, kKinds> kinds;
    for (size_t i = 0; i < kinds.size(); ++i) {
        kinds[i] = {items[i], BagCtrl::instance->getItemNum(items[i]), piece->jingLian[i], caps[i]};
    }
    return kinds;
}

// A bag change can arrive before a position is selected, hence the second half of the guard.
void EquipJingLianView::flushConsume() {
    if (!isOpen() || !selectedPos()) return;
    const auto kinds = kindsOfSelected();
    for (int i = 1; i <= kKinds; ++i) setVisible(fmt::format("refineItem_{}", i), kinds.has_value());
    auto& power = nested<CommonPower>("power");
    if (!kinds) {
        // A tier that the refine table lacks takes no refining.
        setVisible("btnUpgrade", false);
        showCappedHint(0, false);
        return power.setNum(0);
    }
    int64_t total = 0;
    bool allCapped = true;
    for (int i = 1; i <= kKinds; ++i) {
        const Kind& kind = (*kinds)[static_cast<size_t>(i - 1)];
        auto& cell = nested<GameItem>(fmt::format("item_{}", i));
        cell.setShowZero(true);
        cell.setData(ItemInfo(kind.base_id, kind.held));
        // A kind at 10/10 is capped, and so is one above its cap. One kind below its cap is enough
        // to keep the button visible.
        const bool capped = kind.used >= kind.cap;
        allCapped = allCapped && capped;
        engine::Text& count = text(fmt::format("textConsumeNum{}", i));
        count.setString(fmt::format("{}/{}", kind.used, kind.cap));
        count.setTextColor(capped ? kCappedRed : kWhite);

        std::string gains;
        const config::ItemRow* item = config::ItemData.DATA1.find(kind.base_id);
        // An item missing from the table yields an empty set: its line stays blank and it adds no
        // power.
        for (const auto& [key, value] : item ? item->attr : config::Attrs{}) {
            const auto* number = config::AttrData.mapping.find(key);
            // Power is worked out for one item and then multiplied by the number used. With an
            // attribute value of 20 and 3 used, the line shows +60 and the total gains three times
            // the power of 20. An attribute without a mapping adds no power, though it may still
            // name the line.
            if (number) total += util::Tools::getPower(number->number, value) * kind.used;
            // An item gives one attribute; should it give more, the line names the first.
            if (gains.empty()) gains = fmt::format("{}+{}", util::Tools::convertNameByAttr(key), value * kind.used);
        }
        setText(fmt::format("textConsume{}", i), gains);
    }
    const EquipRecord* piece = selectedPiece();
    setVisible("btnUpgrade", !allCapped);
    showCappedHint(piece ? piece->equip_lev : 0, allCapped);
    power.setNum(total);
}

// With all kinds capped below the top tier, the hint names the next tier: a piece at tier 4 loads
// num_5.png. From the top tier on, only the jlmax.png picture is shown. The call with tier 0 and
// false just hides everything.
void EquipJingLianView::showCappedHint(int tier, bool allCapped) {
    auto& hint = get<engine::Sprite>("tips");
    auto& numeral = get<engine::Sprite>("imgCurNum1");
    auto& zhuan = get<engine::Sprite>("imgCurNum2");
    setVisible("imgCurNum3", false);
    hint.setVisible(allCapped);
    const bool showsNext = allCapped && tier < kTopRefineTier;
    numeral.setVisible(showsNext);
    zhuan.setVisible(showsNext);
    if (!allCapped) return;
    if (!showsNext) return hint.loadCSprite(kEquipSheet, "jlmax.png");
    hint.loadCSprite(kEquipSheet, "jinglian.png");
    numeral.loadCSprite(kEquipSheet, fmt::format("num_{}.png", tier + 1));
    zhuan.loadCSprite(kEquipSheet, "zhuan.png");
    // The third sprite stays hidden and serves as a fixed mark. With it at x 200, the numeral goes
    // to 163 and the "转" to 188; measuring from it keeps repeated calls from shifting them
    // further.
    const float third = node("imgCurNum3").getPosition().x;
    numeral.setPositionX(third - kNumeralLeft);
    zhuan.setPositionX(third - kZhuanLeft);
}

// One kind that is both held and below its cap is enough to send. With 5 damage items at 10/10 and
// 2 defence items at 3/10, the first is passed over and the second triggers the request. If none
// qualifies, the notice tells whether the bag held any refine item at all.
void EquipJingLianView::onClickUpgrade() {
    const std::optional<int> pos = selectedPos();
    if (!pos) return;
    const auto kinds = kindsOfSelected();
    if (!kinds) return;
    bool holdsAny = false;
    for (const Kind& kind : *kinds) {
        if (kind.held <= 0) continue;
        holdsAny = true;
        if (kind.used < kind.cap) return EquipCtrl::instance->sendnJingLian(*pos);
    }
    showNotice(holdsAny ? EquipTexts::kRefineCapped : EquipTexts::kNoRefineItem);
}

}  // namespace game
