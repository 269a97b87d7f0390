/*
 * Keeps a fixed table of seasons for maps and finds one by its name. An entry gives each material
 * four stops from deep shade to full light, then three single colours and five trees. The table is
 * built at compile time and lasts for the whole run, so the references handed out stay valid and
 * no caller owns one.
 */
#include "content/map/Theme.h"

#include "engine/base/Error.h"

namespace content {

namespace {

// Plain hex numbers become colours through the implicit constructor of `Rgb`, red in the highest
// of the three bytes: 0x1f4a3e is 31, 74 and 62, each over 255.
constexpr Theme kThemes[] = {
    {.name = "spring",
     .grass = {0x1f4a3e, 0x41784a, 0x7ba858, 0xc9d684},
     .leaves = {0x143a38, 0x2b6648, 0x62a050, 0xc4dc78},
     .earth = {0x5a4a38, 0x94794f, 0xc2a672, 0xe4d0a0},
     .paving = {0x49534f, 0x878f84, 0xbdbba6, 0xece5cc},
     .rock = {0x22343f, 0x4d6468, 0x8e9a8e, 0xdcd8bc},
     .water = {0x17566c, 0x27868f, 0x5cbcb0, 0xd8f4e4},
     .roof = {0x12303a, 0x235660, 0x468a8a, 0x9cd0c0},
     .sky = 0x7fb4cc,
     .mist = 0xe6f1ee,
     .peaks = 0x3f7486,
     .trees = {"bamboo", "pine", "camphor", "peach", "willow"}},
    {.name = "autumn",
     .grass = {0x39472f, 0x6b7a3c, 0xa9a64e, 0xe6d488},
     .leaves = {0x203a30, 0x45663a, 0x879a42, 0xdcd474},
     .earth = {0x553c2c, 0x8e6844, 0xc09868, 0xe6c89a},
     .paving = {0x50504c, 0x8e897e, 0xc6baa4, 0xf2e6cc},
     .rock = {0x322e3a, 0x655c5e, 0xa3937e, 0xe8d6b0},
     .water = {0x1a4c5e, 0x2c7680, 0x6aaea0, 0xe6f0d8},
     .roof = {0x1c222c, 0x39424f, 0x667484, 0xb4c0c8},
     .sky = 0xe0b48c,
     .mist = 0xf8ecd8,
     .peaks = 0x7a7486,
     .trees = {"bamboo", "pine", "maple", "ginkgo", "camphor"}},
    {.name = "dusk",
     .grass = {0x16263c, 0x274a56, 0x467a72, 0x92b89c},
     .leaves = {0x101e34, 0x1f4450, 0x3f7a72, 0x94c4a4},
     .earth = {0x322c3e, 0x584e5e, 0x84767e, 0xb4a4a4},
     .paving = {0x2a2e46, 0x565c78, 0x8a8ea6, 0xc8c6d6},
     .rock = {0x181a30, 0x383c5a, 0x686c8a, 0xb0acc4},
     .water = {0x161e54, 0x284890, 0x4c8cc4, 0xc4e4f8},
     .roof = {0x1a1430, 0x382c58, 0x62528c, 0xb0a0d0},
     .sky = 0x34386c,
     .mist = 0xa89cc8,
     .peaks = 0x2a2c58,
     .trees = {"pine", "camphor", "wisteria", "pine", "wisteria"}},
};

}  // namespace

const Theme& Theme::named(std::string_view name) {
    const auto found = std::ranges::find(kThemes, name, &Theme::name);
    // The match is exact, capitals included. Failing here keeps the line below from reading past
    // the table.
    if (found == std::end(kThemes)) engine::fail("there is no theme \"{}\"", name);
    return *found;
}

}  // namespace content
