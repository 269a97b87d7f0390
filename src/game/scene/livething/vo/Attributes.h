// The attributes that the server keeps for a role or a monster. Those that many features read have a field here; any
// other number of the attribute table (a feature's currency, say) is kept by its label, and its feature reads it
// through an `AttributeKey` of its own header. Code that is driven by a message or a table names any attribute by
// number or label.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "data/fields/Fields.h"
#include "game/scene/livething/vo/AttributeKey.h"

namespace game {

struct Attributes {
    /// What an `int` field is capped at, so that small sums of whatever the server sends cannot overflow.
    static constexpr int kMaxInt = 1 << 24;

    // Combat
    int64_t hp_max = 0, hp = 0, dmg = 0, defence = 0, critrate = 0, tenacity = 0, hitrate = 0, evasion = 0;
    int64_t dmg_enhance = 0, dmg_reduce = 0, crit_enhance = 0, crit_reduce = 0, anti_stun = 0, anti_recover = 0;
    int64_t anti_jump = 0, anti_poison = 0, anti_speed = 0, speed_per = 0, hp_max_per = 0, hp_per = 0, dmg_per = 0;
    int64_t defence_per = 0, hp_loss = 0, role_fc = 0;

    // Progress and the common currencies
    int64_t assets_exp = 0, assets_gold = 0, assets_gold_bind = 0, assets_copper = 0, role_exp_max = 0, vip_exp = 0;
    int64_t charge = 0, charm = 0, pk_value = 0, forge_map = 0, forge_clothes = 0;

    // Who and where
    int role_lev = 0, role_label = 0, vip_lev = 0, tequan = 0, map_base_id = 0, x = 0, y = 0;
    int role_sex = 0;  ///< 0 female, 1 male.
    int speed = 0;     ///< Pixels a second.

    // Looks
    int skin_steed = 0, skin_weapon = 0, skin_wing = 0, skin_dragon_soul = 0, skin_pet = 0, skin_pet_weapon = 0;
    int skin_pet_wing = 0, skin_fashion = 0, skin_fabao = 0, child_skin = 0, toy_skin = 0, faqi_id = 0, title = 0;
    int icon = 0, uicon = 0, assets_icon_id = 0, assets_bubble_id = 0;

    // Status
    int role_event = 0, role_jump = 0, pk_red = 0, sit = 0, escort_status = 0, guild_job = 0, marry_type = 0;
    int ban_invite = 0, belong_boss = 0;
    int cstatus = 0;             ///< 0 at peace, 1 fighting, 2 fighting a player.
    int pk_mod = 1;              ///< A `PKModelType`.
    int status_steed = 0;        ///< 0 on foot, 1 mounted, 2 on the chassis.
    int battle_status = 0;       ///< 1 to 8 a battle flag, 16 or 32 a car.
    int ride_double_status = 0;  ///< 0 alone, 1 the driver, 2 the passenger.

    // Server-wide numbers and times
    int64_t srv_id = 0, team_id = 0, reg_time = 0, chat_time = 0;
    int64_t union_ = 0;  ///< Labelled "union". Figures of one side other than 0 never fight.

    // Ids
    Int64 guild_id, sit_id, ride_double_tid;
    Int64 map_id;  ///< The instance of the map.

    // Texts
    std::string name, guild_name, marry_name, name_pet, child_name, toy_name;
    std::string sdk_pay_id;  ///< The payment order id that the server issued.

    FIELDS(hp_max, hp, dmg, defence, critrate, tenacity, hitrate, evasion, dmg_enhance, dmg_reduce, crit_enhance,
           crit_reduce, anti_stun, anti_recover, anti_jump, anti_poison, anti_speed, speed_per, hp_max_per, hp_per,
           dmg_per, defence_per, hp_loss, role_fc, assets_exp, assets_gold, assets_gold_bind, assets_copper,
           role_exp_max, vip_exp, charge, charm, pk_value, forge_map, forge_clothes, role_lev)
    MORE_FIELDS(2, role_sex, role_label, vip_lev, tequan, map_base_id, x, y, speed, skin_steed, skin_weapon, skin_wing,
                skin_dragon_soul, skin_pet, skin_pet_weapon, skin_pet_wing, skin_fashion, skin_fabao, child_skin,
                toy_skin, faqi_id, title, icon, uicon, assets_icon_id, assets_bubble_id, cstatus, role_event, role_jump,
                pk_mod, pk_red, status_steed, sit, battle_status, escort_status, ride_double_status, guild_job,
                marry_type, ban_invite, srv_id, team_id, reg_time, chat_time, map_id, guild_id, sit_id, ride_double_tid,
                name, guild_name)
    MORE_FIELDS(3, marry_name, sdk_pay_id, child_name, toy_name, name_pet, belong_boss, union_)

    /// 0 for an attribute that is unknown or no number.
    int64_t getNumber(int key) const;
    int64_t getNumber(std::string_view label) const;
    int64_t get(AttributeKey key) const { return getNumber(key.label); }
    /// Empty for an attribute that is unknown or no text.
    std::string getText(int key) const;
    /// None for an attribute that is unknown or no id.
    Int64 getId(int key) const;

    // Each returns false, and changes nothing, for an attribute that is unknown or of another kind. None fires an
    // event.

    bool setNumber(int key, int64_t value);
    bool setText(int key, std::string_view value);
    /// A value of a 64-bit list: an id, or a number as experience is.
    bool setId(int key, Int64 value);

    /// Also true for a number of the table that no field holds.
    static bool isNumber(int key);
    /// The label of a field: `labelOf(&Attributes::role_lev)` is "role_lev".
    template <class T>
    static std::string_view labelOf(T Attributes::*field) {
        return labelAt(&(blank().*field));
    }

private:
    static const Attributes& blank();
    static std::string_view labelAt(const void* fieldOfBlank);

    /// By label, the numbers of the attribute table that no field holds.
    std::map<std::string, int64_t, std::less<>> _others;
};

}  // namespace game
