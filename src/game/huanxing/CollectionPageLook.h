// What the collection's group pages and transformation page share of their look: the category buttons of their trees,
// the place of the figure and the stamps beside the wear button.
#pragma once

#include <string_view>

#include "util/BtnTree.h"

namespace game::collection_page {

/// The figure's place on the page, from which a row's `x` and `y` move it.
inline constexpr engine::Vec2 kModelBase{591, 277};

inline constexpr std::string_view kStampSheet = "res/newui/common.csprite";
inline constexpr std::string_view kWornStamp = "illusion.png";
inline constexpr std::string_view kNotActiveStamp = "notActive.png";

/// The trees' category buttons: 184 x 51, 13 apart, 22-point captions on the three-part tab frames.
inline util::BtnTree::ButtonLook categoryLook() {
    return {.tab_n = "three_tab_n.png",
            .tab_s = "three_tab_s.png",
            .size = {184, 51},
            .color = engine::Color::rgb(0xfff9e2),
            .space_y = 13,
            .fontSize = 22,
            .tabN_capInset = engine::Rect{{67, 25}, {4, 4}}};
}

}  // namespace game::collection_page
