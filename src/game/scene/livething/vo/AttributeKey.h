// The name of an attribute that no field of `Attributes` holds: a feature's own, such as a currency that only its shop
// spends. The feature declares it in a header of its own, so that adding one rebuilds only what reads it:
//
//     inline constexpr AttributeKey assets_honor{"assets_honor"};
//     const int64_t honor = MainRoleVo::instance->get(assets_honor);
//     listen(RoleInfoEvent::changeOf(assets_honor), &ShopView::updateCosts);
#pragma once

#include <string_view>

namespace game {

struct AttributeKey {
    /// As in the attribute table.
    std::string_view label;
};

}  // namespace game
