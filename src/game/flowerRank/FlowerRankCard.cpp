#include "game/flowerRank/FlowerRankCard.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/flowerRank/FlowerRankCtrl.h"
#include "game/flowerRank/FlowerRankEvent.h"
#include "game/flowerRank/FlowerRankRules.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/HeadIcon.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

const TemplateRegistration<TopRankView> kTopCard("game/flowerRank/TopRankUI");
const TemplateRegistration<RankItemView> kCard("game/flowerRank/RankItemUI");

constexpr int64_t kDefaultPortrait = 0;
constexpr std::array kDigitSlots = {"Image_1", "Image_2", "Image_3"};

/// The board index's image of the portrait: the first of its row on the women's board, the second on the men's. A
/// portrait without a row shows the default one, so that a reused card never keeps another player's face.
void showPortrait(engine::ImageView& image, int64_t portrait, int index) {
    const int64_t imageOfIndex = index - 1;
    const int64_t shown = util::Tools::getHeadIcon(imageOfIndex, portrait) ? portrait : kDefaultPortrait;
    util::Tools::setHeadIcon(imageOfIndex, shown, image);
}

}  // namespace

void FlowerRankCard::init() {
    on("onClick", &FlowerRankCard::onClick);
    on("onClickShow", &FlowerRankCard::onClickShow);
}

void FlowerRankCard::openViewCallBack() {
    // The hidden cards of the window listen too; they have no place, and the disabling changes nothing on them.
    listen(FlowerRank::DISABLED_BTN, &FlowerRankCard::disabledBtn);
}

void FlowerRankCard::setData(const proto::RankRecord& place, int index) {
    _place = place;
    setText(_names.name, place.name);
    setText(_names.flowers, std::to_string(place.val1));
    showPortrait(image("head_icon"), FlowerRankRules::portraitOf(place), index);
    drawMark(place, index);
    button(_names.sendButton).setEnabled(!isOwn() && FlowerRankCtrl::instance->isOpen());
}

bool FlowerRankCard::isOwn() const {
    return _place && MainRoleVo::instance && util::Tools::isSameId(_place->rid, MainRoleVo::instance->id);
}

void FlowerRankCard::disabledBtn() {
    button(_names.sendButton).setEnabled(false);
}

void FlowerRankCard::onClick() {
    if (_place) FlowerRankCtrl::instance->sendFlowers(_place->rid);
}

void FlowerRankCard::onClickShow() {
    if (!_place || isOwn()) return;
    sys::fire(OperateActivityEvent::FLOWERRANK_OPERATE, *_place, root().convertToWorldSpace({}));
}

void TopRankView::init() {
    _uiPath = "src/data/ui/flowerRank/TopRankUI";
    FlowerRankCard::init();
}

void TopRankView::drawMark(const proto::RankRecord&, int index) {
    image("Image_3").loadCSprite(FlowerRankRules::kSheet, fmt::format("top_rank_{}.png", index));
}

void RankItemView::init() {
    _uiPath = "src/data/ui/flowerRank/RankItemUI";
    FlowerRankCard::init();
}

void RankItemView::drawMark(const proto::RankRecord& place, int) {
    loadRankImg(place.rank);
}

void RankItemView::loadRankImg(int64_t rank) {
    const auto digits = FlowerRankRules::rankDigits(rank);
    for (size_t slot = 0; slot < digits.size(); ++slot) {
        auto& digit = image(kDigitSlots[slot]);
        digit.setVisible(digits[slot].has_value());
        if (digits[slot]) digit.loadCSprite(FlowerRankRules::kSheet, *digits[slot]);
    }
}

}  // namespace game
