// Opens the tabbed windows that hold the pages of many features.
#pragma once

#include "data/fields/Value.h"
#include "game/base/BaseCtrl.h"

namespace game {

class CommonCtrl final : public BaseCtrl<CommonCtrl> {
public:
    /// `param` is handed to the tab's page.
    void openContainer(std::string_view tab, const Value& param = {});
};

}  // namespace game
