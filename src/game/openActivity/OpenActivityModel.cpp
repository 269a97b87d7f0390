#include "game/openActivity/OpenActivityModel.h"

#include "engine/base/Log.h"

namespace game {

bool OpenActivityModel::getActOpenState(int) const {
    notBuilt("OpenActivityModel::getActOpenState");
    return false;
}

std::optional<EventTerm> OpenActivityModel::getOpenAcTimeData(int) const {
    notBuilt("OpenActivityModel::getOpenAcTimeData");
    return {};
}

bool OpenActivityModel::isBuyAllOpenFirst() const {
    notBuilt("OpenActivityModel::isBuyAllOpenFirst");
    return false;
}

bool OpenActivityModel::isBuyAllEveryFirst() const {
    notBuilt("OpenActivityModel::isBuyAllEveryFirst");
    return false;
}

bool OpenActivityModel::checkOpenAcPanelRedPoint() const {
    notBuilt("OpenActivityModel::checkOpenAcPanelRedPoint");
    return false;
}

bool OpenActivityModel::checkPlanPop() const {
    notBuilt("OpenActivityModel::checkPlanPop");
    return false;
}

bool OpenActivityModel::checkEveryFirstChargeRedPoint() const {
    notBuilt("OpenActivityModel::checkEveryFirstChargeRedPoint");
    return false;
}

bool OpenActivityModel::investPlanIsBuy() const {
    notBuilt("OpenActivityModel::investPlanIsBuy");
    return false;
}

std::optional<int> OpenActivityModel::getAdvancedType() const {
    notBuilt("OpenActivityModel::getAdvancedType");
    return {};
}

std::optional<int> OpenActivityModel::getFlashSaleType() const {
    notBuilt("OpenActivityModel::getFlashSaleType");
    return {};
}

std::vector<FlashSaleRow> OpenActivityModel::getFSInfo(int) const {
    notBuilt("OpenActivityModel::getFSInfo");
    return {};
}

}  // namespace game
