// A saved account's name in the account screen's list, to be chosen or forgotten.
#pragma once

#include "game/base/ItemTemplate.h"

namespace game {

class AccountListItemView final : public ItemOf<std::string> {
public:
    void init() override;

private:
    void onFlush() override { setText("nameText", data()); }
    void onClickDeleteBtn();
};

}  // namespace game
