// The tabs at the left of the notice screen and the server list.
#pragma once

#include "game/base/ItemTemplate.h"
#include "game/login/LoginModel.h"

namespace game {

/// Shows the member `kTitle` of its record.
template <class Record, std::string Record::*kTitle>
class LoginTab final : public ItemOf<Record> {
public:
    void init() override { this->_uiPath = "src/data/ui/login/ServerGroupItemUI"; }

private:
    void onFlush() override { this->setText("groupTxt", this->data().*kTitle); }
    void selectChange(bool isSelected) override {
        this->setVisible("bgSelect", isSelected);
        this->setVisible("bgNormal", !isSelected);
    }
};

using LoginNoticeItem = LoginTab<LoginNotice, &LoginNotice::tips>;
using ServerGroupItemView = LoginTab<ServerGroup, &ServerGroup::title>;

}  // namespace game
