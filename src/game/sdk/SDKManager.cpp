#include "game/sdk/SDKManager.h"

#include "engine/base/Log.h"

namespace game {

void SDKManager::login(std::string_view) {
    notBuilt("SDKManager::login");
}

void SDKManager::logout() {
    notBuilt("SDKManager::logout");
}

void SDKManager::initFacebookChargeData() {
    notBuilt("SDKManager::initFacebookChargeData");
}

void SDKManager::getIOSDeviceToken() {
    notBuilt("SDKManager::getIOSDeviceToken");
}

void SDKManager::createRoleInfo(int, std::string_view, std::string_view, int64_t, std::string_view) {
    notBuilt("SDKManager::createRoleInfo");
}

void SDKManager::loginRoleInfo() {
    notBuilt("SDKManager::loginRoleInfo");
}

void SDKManager::updateRoleInfo() {
    notBuilt("SDKManager::updateRoleInfo");
}

void SDKManager::reqPayStatus() {
    notBuilt("SDKManager::reqPayStatus");
}

void SDKManager::gainGameCoin(int64_t) {
    notBuilt("SDKManager::gainGameCoin");
}

void SDKManager::consumeGameCoin(int64_t) {
    notBuilt("SDKManager::consumeGameCoin");
}

}  // namespace game
