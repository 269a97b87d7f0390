/*
 * Checks how ObjVo::from fills a figure's attributes from a message it reads through its described
 * fields. The first test covers renamed, clamped and nested fields with a real message; the second
 * uses a small struct of its own to show that listed attributes beat plain fields.
 */
#include <gtest/gtest.h>

#include "data/cfg/AttrData.h"
#include "data/fields/Ref.h"
#include "data/proto/proto_130.h"
#include "game/scene/livething/vo/ObjVo.h"
#include "support/ShippedTables.h"

namespace game {
namespace {

TEST(ObjVo, TakesAMessageUnderItsOwnNamesAndWithinItsRange) {
    const proto::PlayerInfo player{.id = {1, 2},
                                   .name = "青丘",
                                   .lev = 80,
                                   .x = 0xffffffff,
                                   .sex = 1,
                                   .union_ = 0xffffffff,
                                   .buff = {{.base_id = 7, .lev = 2, .effect_show = {{3, 400}}}}};
    const ObjVoPtr vo = ObjVo::from(data::ConstRef::to(player));
    EXPECT_EQ(vo->id, player.id);
    EXPECT_EQ(vo->name, "青丘");
    EXPECT_EQ(vo->role_lev, 80);
    EXPECT_EQ(vo->role_sex, 1);
    // The largest unsigned value does not fit this attribute and is held at kMaxInt, while union_
    // below keeps it whole.
    EXPECT_EQ(vo->x, Attributes::kMaxInt);
    EXPECT_EQ(vo->union_, 0xffffffff);
    EXPECT_EQ(vo->buff.at(0).lev, 2);
    EXPECT_EQ(vo->buff.at(0).effect_show.at(0).val, 400);
}

struct Profile {
    struct Arg {
        uint8_t key = 0;
        uint32_t value = 0;
        FIELDS(key, value)
    };

    uint16_t lev = 0;
    std::vector<Arg> show_arg;
    // FIELDS is what lets ConstRef walk the struct by name, so a member left out of it would not
    // reach ObjVo.
    FIELDS(lev, show_arg)
};

TEST(ObjVo, ShownAttributesWinOverFieldsAndUnknownOnesAreSkipped) {
    support::loadShippedTables();
    // The number of an attribute comes from the shipped tables, so they must be loaded before this
    // lookup.
    const auto level = static_cast<uint8_t>(config::AttrData.mapping.at("role_lev").number);
    // Key 255 belongs to no attribute and is passed over without stopping the list; the next entry
    // then sets the level to 60 over the field's 5.
    const Profile profile{.lev = 5, .show_arg = {{255, 1}, {level, 60}}};
    EXPECT_EQ(ObjVo::from(data::ConstRef::to(profile))->role_lev, 60);
}

}  // namespace
}  // namespace game
