#include "game/marry/dogFood/DogFoodRewardView.h"

#include "data/cfg/MarryData.h"

namespace game {
namespace {

constexpr int kDogFoodRewardViewTemplates = 8;
constexpr float kDesignWidth = 1280;
constexpr float kCellWidth = 60;

std::vector<std::optional<ItemInfo>> gainsOf(int type) {
    const config::MarryTables::LovePacket* packet = config::MarryData.DATA11.find(type);
    std::vector<std::optional<ItemInfo>> gains;
    if (packet) {
        for (const config::ItemAmount& gain : packet->send_gain) gains.emplace_back(ItemInfo(gain));
    }
    return gains;
}

}  // namespace

float DogFoodRewardView::listX(size_t count, float layoutX) {
    const float centred = (kDesignWidth - kCellWidth * static_cast<float>(count)) / 2;
    return centred > layoutX ? centred : layoutX;
}

void DogFoodRewardView::init() {
    _uiPath = "src/data/ui/marry/dogFood/DogFoodRewardUI";
    on("closeView", &DogFoodRewardView::close);
    ignore("frameTouch");
}

void DogFoodRewardView::openViewCallBack() {
    _normalAt = node("normalList").getPosition();
    _plushAt = node("plushList").getPosition();
    _normal =
        util::Tools::listViewOptimize<SmallGameItem>(get<engine::ListView>("normalList"), kDogFoodRewardViewTemplates);
    _plush =
        util::Tools::listViewOptimize<SmallGameItem>(get<engine::ListView>("plushList"), kDogFoodRewardViewTemplates);
    setData();
}

void DogFoodRewardView::closeViewCallBack() {
    _normal = {};
    _plush = {};
}

void DogFoodRewardView::setData() {
    for (auto [list, at, type] : {std::tuple{_normal, _normalAt, 1}, std::tuple{_plush, _plushAt, 2}}) {
        std::vector<std::optional<ItemInfo>> gains = gainsOf(type);
        const float x = listX(gains.size(), at.x);
        if (x > at.x) list->getRoot().setPosition({x, at.y});
        list->initItems(std::move(gains));
    }
}

}  // namespace game
