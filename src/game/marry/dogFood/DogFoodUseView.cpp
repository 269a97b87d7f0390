#include "game/marry/dogFood/DogFoodUseView.h"

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MarryData.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/dogFood/DogFoodTexts.h"
#include "game/marry/dogFood/MarryShowLoveCtrl.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

constexpr int kGainTemplates = 8;
/// A price in this id is named by the item of `kNamedAs`.
constexpr int kNamedElsewhere = 25;
constexpr int kNamedAs = 2;

}  // namespace

std::string dogFoodCostName(int baseId) {
    const config::ItemRow* item = config::ItemData.DATA1.find(baseId == kNamedElsewhere ? kNamedAs : baseId);
    return item ? item->name : std::string();
}

void DogFoodUseView::init() {
    _uiPath = "src/data/ui/marry/dogFood/PlushDogFoodUseUI";
    on("onButtonClick", &DogFoodUseView::onButtonClick);
    on("onCancelClick", &DogFoodUseView::close);
    on("closeView", &DogFoodUseView::close);
    // The frame takes touches so that a tap on it does not close the dialog.
    ignore("frameTouch");
}

void DogFoodUseView::openViewCallBack() {
    const std::string& kind = config::lang[_type == kNormal ? DogFoodTexts::kNormal : DogFoodTexts::kLuxury];
    setText("Text_1", kind);
    _gains = util::Tools::listViewOptimize<SmallGameItem>(get<engine::ListView>("plushList"), kGainTemplates);
    const config::MarryTables::LovePacket* packet = config::MarryData.DATA11.find(_type);
    // A kind without a row sends all the same; its dialog shows no gains and no price.
    if (packet) {
        std::vector<std::optional<ItemInfo>> gains;
        for (const config::ItemAmount& gain : packet->send_gain) gains.emplace_back(ItemInfo(gain));
        _gains->initItems(std::move(gains));
    }
    setText("costText", "");
    // Each kind shows its price, the normal one too: the server charges both.
    if (packet && !packet->send_loss.empty()) {
        const config::ItemAmount& price = packet->send_loss.front();
        const std::string line =
            config::lang.format(DogFoodTexts::kCost, price.num, dogFoodCostName(price.base_id), kind);
        util::Tools::ConvertTextToRichText(text("costText"), line, /*keepAnchor=*/true);
    }
    listen(MarryEvent::SYNC_DOG_FOOD_NOTICE, &DogFoodUseView::showNotice);
    showNotice();
}

void DogFoodUseView::closeViewCallBack() {
    _gains = {};
}

void DogFoodUseView::showNotice() {
    const auto& notices = MarryCtrl::instance->getModel().getDogFoodNotice();
    if (!notices || !getRoot()) return;
    const auto notice = notices->find(_type);
    if (notice == notices->end()) return;
    if (const auto* row = config::MarryData.DATA12.find(notice->second)) setText("typeText", row->name);
}

void DogFoodUseView::onButtonClick() {
    MarryShowLoveCtrl::instance->sendDogFood(_type);
    close();
}

}  // namespace game
