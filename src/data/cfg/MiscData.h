// The loose constants that client and server share.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct MiscConstants {
    Constant<int> lock_time;               ///< Seconds without a touch before the screen locks.
    Constant<int> beat_back_time;          ///< Seconds without input before automatic battle starts.
    Constant<int> beauty_power;            ///< The power shown for the first beauty.
    Constant<int> fly_shoes_id;            ///< The fly-shoe item.
    Constant<int> reborn_id;               ///< The revive pill.
    Constant<int> hook_base_id;            ///< The offline-hang card.
    Constant<int> receive_trump_id;        ///< The artefact that an unlock pop-up hands out.
    Constant<int> notice_tip_show_level;   ///< Quick-action prompts show from this level on.
    Constant<int> hang_no_task_time;       ///< Seconds of hanging after which the main task waits.
    Constant<int> dun_multi_cd;            ///< Seconds between two calls for help.
    Constant<int> hook_low_time;           ///< Minutes of offline hang left that count as low.
    Constant<int> auto_change_menu_cd;     ///< Seconds before the activity menu closes itself...
    Constant<int> auto_change_menu_level;  ///< ...for roles above this level.
    Constant<Gains> praise_gain;           ///< For rating the game.
    Constant<Gains> fb_gain;               ///< For following its social page.
    Constant<Gains> fb_share;              ///< For sharing it.
    Constant<int> god_statue_title;        ///< Shown over the asura statue.

    // The server's.
    Constant<int> jump_prob, jump_intv;
    Constant<int> recover_intv, recover, recover_sit;
    Constant<int> vip_max_lev, market_max_sale, jubao_cd, ride_double_max;
    Constant<int> pk_red, pk_add, pk_reduce, pk_reduce_intv;
    Constant<int> revive_gold_bind, revive_gold;
    Constant<int> chat_log_world, chat_log_guild, chat_log_team, chat_log_private, chat_log_private_len,
        chat_log_map_bar, chat_item_hearsay;
    Constant<int> add_intimacy_multi, add_intimacy_belong1, add_intimacy_belong2;
    Constant<std::string> eqm_init, robot_boy;
    Constant<std::vector<int>> rand_charge;
    Constant<Gains> bt_gain;
    FIELDS(lock_time, beat_back_time, beauty_power, fly_shoes_id, reborn_id, hook_base_id, receive_trump_id,
           notice_tip_show_level, hang_no_task_time, dun_multi_cd, hook_low_time, auto_change_menu_cd,
           auto_change_menu_level, praise_gain, fb_gain, fb_share, god_statue_title, jump_prob, jump_intv, recover_intv,
           recover, recover_sit, vip_max_lev, pk_red, pk_add, pk_reduce, pk_reduce_intv, market_max_sale,
           revive_gold_bind, revive_gold, eqm_init, chat_log_world, chat_log_guild, chat_log_team, chat_log_private,
           chat_log_private_len, chat_log_map_bar, chat_item_hearsay, add_intimacy_multi, add_intimacy_belong1,
           add_intimacy_belong2, jubao_cd, robot_boy, rand_charge, ride_double_max, bt_gain)

    void checkReferences() const;
};

struct MiscTables {
    MiscConstants DATA1;
    FIELDS(DATA1)
};

extern const MiscTables& MiscData;

}  // namespace config
