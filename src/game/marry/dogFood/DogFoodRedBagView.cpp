#include "game/marry/dogFood/DogFoodRedBagView.h"

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "data/cfg/MarryData.h"
#include "engine/ui/Text.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/dogFood/DogFoodTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/ColorTools.h"
#include "util/tools/HeadIcon.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

constexpr int kTemplates = 8;
constexpr uint8_t kNormal = 1;
constexpr uint8_t kLuxury = 2;

}  // namespace

void DogFoodRedBagItem::init() {
    _uiPath = "src/data/ui/marry/dogFood/DogFoodRedBagItem";
}

void DogFoodRedBagItem::reset(proto::U30933::Grab entry) {
    _param = std::move(entry);
    const bool own = util::Tools::compareId(MainRoleVo::instance->id, _param.rid);
    const engine::Color color =
        util::ColorTools::getC4bColor(own ? util::ColorData::NPC_NAME_COLOR : util::ColorData::CHAT_COLOR);
    engine::Text& name = text("nameText");
    name.setString(_param.his_name);
    name.setTextColor(color);
    const bool best = _param.gain == proto::U30933::Grab::kBest;
    setVisible("bestImg", best);
    engine::Text& status = text("statusText");
    status.setString(config::lang[best ? DogFoodTexts::kLuxury : DogFoodTexts::kNormal]);
    status.setTextColor(color);
}

void DogFoodRedBagView::init() {
    _uiPath = "src/data/ui/marry/dogFood/DogFoodRedBagUI";
    on("closeView", &DogFoodRedBagView::close);
}

void DogFoodRedBagView::openViewCallBack() {
    _grabs = util::Tools::listViewOptimize<DogFoodRedBagItem>(get<engine::ListView>("hisList"), kTemplates);
    listen(MarryEvent::SYNC_RED_BAG, &DogFoodRedBagView::setData);
    setData();
}

void DogFoodRedBagView::closeViewCallBack() {
    _grabs = {};
}

void DogFoodRedBagView::setData() {
    const auto& packet = MarryCtrl::instance->getModel().getRedBagData();
    if (!packet || !getRoot()) return;
    // A kind without a row shows how many have grabbed, without the shares.
    const config::MarryTables::LovePacket* row = config::MarryData.DATA11.find(packet->type);
    setText("getNum", row ? fmt::format("{}/{}", packet->his.size(), int64_t{row->normal} + 1)
                          : fmt::format("{}", packet->his.size()));
    util::Tools::setHeadIcon(packet->sex, packet->icon, image("Sprite_1"));
    setText("Text_1", config::lang.format(DogFoodTexts::kSender, packet->name));
    setVisible("putongImg", packet->type == kNormal);
    setVisible("haohuaImg", packet->type == kLuxury);
    _grabs->initItems(packet->his);
}

}  // namespace game
