// The cross-server controller: it holds the illusion realm's lobby for the boss window, and nothing else. The lobby's
// data and requests go through the boss controller.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/base/BaseCtrl.h"
#include "game/common/TabHost.h"

namespace game {

class CrossSrvCtrl final : public BaseCtrl<CrossSrvCtrl>, public TabHost {
public:
    TabPage& getView(std::string_view tab) override;
    bool hasView(std::string_view tab) const override;

    /// Works the tab's red dot out anew: the illusion realm never shows one.
    void checkRedPoint(std::string_view tab);

private:
    void init() override;
    std::optional<bool> checkPop(std::string_view tab) override;

    std::map<std::string, bool, std::less<>> popList;
};

}  // namespace game
