// One entry of the become-stronger guide: how far a growth feature has come against its recommendation, or an
// activity or function with its stars and how it stands today; and its go button to the feature.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/base/ItemTemplate.h"

namespace config {
struct StrongerRow;
}

namespace game {

class StrongerItem final : public ItemOf<const config::StrongerRow*> {
public:
    void init() override;

    /// Whether the controller that serves a tab can tell that the tab has something left to do today; none when it
    /// cannot.
    static std::optional<bool> completionOf(std::string_view ctrl, std::string_view tab);

private:
    void openViewCallBack() override;
    void onFlush() override;
    void showPower(const config::StrongerRow& row);
    void showActivity(const config::StrongerRow& row);
    void showFunction(const config::StrongerRow& row);
    void setStatus(int textId, engine::Color color);
    void btnClickOne();

    std::string _idleStatus;  ///< What the layout says until a row has a status of its own.
};

}  // namespace game
