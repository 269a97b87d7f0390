#include "game/login/AccountListItemView.h"

#include "game/login/LoginCtrl.h"

namespace game {

void AccountListItemView::init() {
    _uiPath = "src/data/ui/login/AccountListItemUI";
    on("onClickBlock", [this] { LoginCtrl::instance->setAccountString(data()); });
    on("onClickDeleteBtn", &AccountListItemView::onClickDeleteBtn);
}

void AccountListItemView::onClickDeleteBtn() {
    const std::string name = data();  // a copy, since this row is about to show another account
    LoginCtrl::instance->getData().delAccount(name);
    LoginCtrl::instance->refreshAccountList(name);
}

}  // namespace game
