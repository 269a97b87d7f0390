/*
 * Moves the received gifts out of the marriage model into a recycled list and draws each as a line
 * of rich text. The view takes its own vector, sorts it, hands it to the list and then clears the
 * model, in that order, because the model is the source of the rows. Each row keeps its record in
 * _param, from which both its line and its sendBack button work.
 */
#include "game/marry/FlowerReceiveView.h"

#include <algorithm>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MarryData.h"
#include "game/effect/EffectCtl.h"
#include "game/marry/FlowerTexts.h"
#include "game/marry/MarryCtrl.h"
#include "util/Markup.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

constexpr std::string_view kPlainColor = "#37c429";
constexpr std::string_view kLoveColor = "#c43eac";
constexpr int kFlowerReceiveViewShowsLove = 1;
constexpr int kRowLoveEffect = 30064;

// A flower without a configuration row counts as a plain one.
bool showsLove(uint32_t flower) {
    const auto* row = config::MarryData.flower.find(flower);
    return row && row->show_love == kFlowerReceiveViewShowsLove;
}

}  // namespace

// A row

void FlowerReceiveItem::init() {
    _uiPath = "src/data/ui/marry/FlowerReceiveItem";
    on("sendBack", &FlowerReceiveItem::sendBack);
}

void FlowerReceiveItem::openViewCallBack() {
    // Once for the template, which shows it only on the rows of the finest kinds.
    EffectCtl::playUiEff(kRowLoveEffect, node("effNode"));
    reset(_param);
}

std::string FlowerReceiveItem::lineOf(const proto::U30953& record) {
    const std::string_view color = showsLove(record.flower) ? kLoveColor : kPlainColor;
    const config::ItemRow* item = config::ItemData.DATA1.find(record.flower);
    // The name is escaped so that markup characters in it show as text and cannot alter the line.
    // The colour is passed twice, once ahead of each name, and an unknown item leaves the flower's
    // name empty.
    return config::lang.format(FlowerTexts::kReceived, color, util::escapeMarkup(record.name), color,
                               util::escapeMarkup(item ? item->name : ""));
}

void FlowerReceiveItem::reset(proto::U30953 record) {
    _param = std::move(record);
    setVisible("effNode", showsLove(_param.flower));
    const bool even = getIndex() % 2 == 0;
    setVisible("bgImg1", even);
    setVisible("bgImg2", !even);
    // A row is reset again for another record when it is reused, so the line built for the
    // previous one must go first or the two would overlap.
    if (engine::Node* line = _line.get()) line->removeFromParent();
    _line = util::Tools::ConvertTextToRichText(text("hisText"), lineOf(_param)).richText;
}

void FlowerReceiveItem::sendBack() {
    MarryCtrl::instance->openFlowerView(_param.rid);
}

// The list

void FlowerReceiveView::init() {
    _uiPath = "src/data/ui/marry/FlowerReceiveUI";
    on("onCloseClick", &FlowerReceiveView::onCloseClick);
}

void FlowerReceiveView::openViewCallBack() {
    showList();
}

void FlowerReceiveView::showList() {
    _list = &util::Tools::listViewOptimize<FlowerReceiveItem>(get<engine::ListView>("receiveList"), kRows);
    _list->setEmptyHint();
    MarryModel& model = MarryCtrl::instance->getModel();
    std::vector<proto::U30953> gifts = model.getGlamourReceiveInfo();
    // The flower's id serves as its rank, highest first: ids 3, 1, 3 become 3, 3, 1. The stable
    // sort leaves gifts of the same flower in the model's order.
    std::ranges::stable_sort(gifts, std::greater(), &proto::U30953::flower);
    _list->initItems(std::move(gifts));
    // What comes from now on shows at the next opening.
    model.clearGlamourReceiveInfo();
}

const std::vector<proto::U30953>& FlowerReceiveView::shownGifts() const {
    // Static, so that the reference returned while the view is closed stays valid.
    static const std::vector<proto::U30953> kNone;
    return _list ? _list->getData() : kNone;
}

}  // namespace game
