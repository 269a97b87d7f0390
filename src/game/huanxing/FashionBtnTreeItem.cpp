#include "game/huanxing/FashionBtnTreeItem.h"

#include "data/cfg/OutlookData.h"
#include "engine/ui/Text.h"
#include "game/common/GameItem.h"
#include "game/huanxing/FashionEvent.h"
#include "game/huanxing/HuanXingCtrl.h"
#include "game/tools/StarRow.h"

namespace game {
namespace {

constexpr engine::Color kActiveName{0x97, 0xff, 0x69};
constexpr engine::Color kInactiveName{0xa3, 0xa3, 0xa3};

}  // namespace

void FashionBtnTreeItem::init() {
    _uiPath = "src/data/ui/huanxing/FashionBtnTreeItem";
    on("detailBtnClick", [this] { clicked(); });
}

void FashionBtnTreeItem::openViewCallBack() {
    setRedPoint(false);
    showLook(false);
    nested<GameItem>("itemIcon").setIsShowTips(false);
    // Whatever the events name, the entry draws its own appearance again.
    listen(FashionEvent::UPDATE_FASHION_SUCCESS, &FashionBtnTreeItem::setState);
    listen(FashionEvent::UPDATE_STAR_STEP, &FashionBtnTreeItem::setState);
}

void FashionBtnTreeItem::updateData(int id) {
    _id = id;
    setState();
}

void FashionBtnTreeItem::setState() {
    // An entry is reused for another appearance, so whatever this one lacks is cleared rather than left from the
    // last: an appearance obtained elsewhere has no cost to show, and an id without a row shows nothing at all.
    const config::OutlookRow* row = HuanXingCtrl::getCfgById(_id);
    const bool hasCost = row && !row->loss.empty();
    setVisible("itemIcon", hasCost);
    if (hasCost) {
        GameItem& cost = nested<GameItem>("itemIcon");
        cost.setData(ItemInfo(row->loss.front()));
        cost.setItemNumber(0);
    }
    setText("nameText", row ? row->samll_name : std::string());
    if (!row) {
        setVisible("starNode", false);
        setVisible("flag", false);
        return;
    }

    const bool hasStars = config::OutlookData.starStep.contains(_id);
    setVisible("starNode", hasStars);
    if (hasStars) showStarRow(*this, "star", HuanXingCtrl::instance->getStarNum(*row), {.hideUnlit = true});
    showFlag();
}

void FashionBtnTreeItem::setActive(bool active) {
    text("nameText").setTextColor(active ? kActiveName : kInactiveName);
}

void FashionBtnTreeItem::setStateChangedToPressed() {
    showLook(true);
}

void FashionBtnTreeItem::setStateChangedToNormal() {
    showLook(false);
}

void FashionBtnTreeItem::showLook(bool pressed) {
    setVisible("bg2", pressed);
    setVisible("bg", !pressed);
    showFlag();
}

void FashionBtnTreeItem::showFlag() {
    const config::OutlookRow* row = HuanXingCtrl::getCfgById(_id);
    setVisible("flag", row && HuanXingCtrl::instance->hasOnId(row->group) == _id);
}

}  // namespace game
