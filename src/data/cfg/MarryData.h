// Marriage: the settings of courtship, proposal and divorce, the sample texts, the flowers, the three wedding grades,
// the token's steps, the show-love packets, the activities' sub-tabs and the intimacy tiers of the token.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct MarryTables {
    /// A named setting, read as `MarryData.keyvalue.guide_value.value`.
    template <class T>
    struct Setting {
        std::string key;  ///< Its name again.
        T value{};
        FIELDS(key, value)

        void checkReferences() const { detail::checkConstant(key); }
    };
    struct Settings {
        Setting<int> guide_type;   ///< The hall's gate: 1 a role level, 2 a finished task; any other never gates.
        Setting<int> guide_value;  ///< The level or the task of the gate.
        Setting<int> words_len_limit;
        Setting<int> words_cd;  ///< Seconds between two declarations.
        Setting<int> confess_num;
        Setting<std::vector<int>> ring;  ///< The confession's cost: the item first, the count third.
        Setting<std::vector<int>> remove_lover_cost;
        Setting<int> marry_lev_limit;
        Setting<std::vector<int>> divorce_cost;
        Setting<int> male_fashion_id;
        Setting<int> female_fashion_id;
        Setting<int> conf_timeout;
        Setting<int> conf_cd;
        Setting<int> marry_timeout;
        Setting<int> marry_cd;
        Setting<int> divorce_timeout;
        Setting<int> divorce_cd;
        Setting<int> tar_conf_lev;
        Setting<int> tar_marry_lev;
        Setting<int> page_len;
        Setting<int> fun_open_words;
        Setting<int> fun_open_confess;
        Setting<int> fun_open_marry;
        Setting<int> fun_open_desk;
        Setting<int> fun_open_flower;
        FIELDS(guide_type, guide_value, words_len_limit, words_cd, confess_num, ring, remove_lover_cost,
               marry_lev_limit, divorce_cost, male_fashion_id, female_fashion_id, conf_timeout, conf_cd, marry_timeout,
               marry_cd, divorce_timeout, divorce_cd, tar_conf_lev, tar_marry_lev, page_len, fun_open_words,
               fun_open_confess, fun_open_marry, fun_open_desk, fun_open_flower)
    };
    struct MaleDeclaration {
        std::string declaration_male_desc;
        FIELDS(declaration_male_desc)
    };
    struct FemaleDeclaration {
        std::string declaration_female_desc;
        FIELDS(declaration_female_desc)
    };
    struct Confession {
        std::string express_desc;
        FIELDS(express_desc)
    };
    /// What one flower gives, and how its petals fall.
    struct Flower {
        int id = 0;  ///< The flower's item.
        int sort = 0;
        int intimacy = 0;
        int charm = 0;
        int play_eff = 0;             ///< 1: it rains petals.
        int play_time = 0;            ///< The rain's length, in units of 45 frames.
        int show_love = 0;            ///< 1: a love effect with the rain, and its row highlighted in the received list.
        std::vector<int> pink_num;    ///< {period in frames, count}.
        std::vector<int> red_num;     ///< {period in frames, count}.
        std::vector<int> drop_time;   ///< {shortest, longest} fall in seconds.
        std::vector<int> move_round;  ///< {least, most} sway, or empty for none.
        FIELDS(id, sort, intimacy, charm, play_eff, play_time, show_love, pink_num, red_num, drop_time, move_round)

        void checkReferences() const;
    };
    /// A wedding grade. `loss` is the wedding's cost, of which the first is used; the dinner's fields no screen
    /// shows.
    struct Wedding {
        int type = 0;
        std::string name;
        Losses loss;
        Gains gain;
        Losses desk_loss;
        Gains desk_gain;
        Gains eat_gain;
        FIELDS(type, name, loss, gain, desk_loss, desk_gain, eat_gain)
    };
    /// A step of the token.
    struct Token {
        std::string name;
        Attrs attr;
        int exp = 0;                         ///< To reach the next step.
        std::vector<std::vector<int>> item;  ///< Up to three entries, each an item that feeds the token first.
        int mon_cid = 0;                     ///< The token's showcase model.
        FIELDS(name, attr, exp, item, mon_cid)

        void checkReferences() const;
    };
    /// A kind of show-love packet: 1 normal, 2 luxury.
    struct LovePacket {
        int normal = 0;
        Losses send_loss;
        Gains send_gain;
        FIELDS(normal, send_loss, send_gain)
    };
    struct LoveNotice {
        std::string name;
        FIELDS(name)
    };
    /// A sub-tab of the activities: "gouliang", "fuben", "child" or "toy", shown from the role level `level`.
    struct Activity {
        std::string key;
        int level = 0;
        FIELDS(key, level)
    };
    /// An intimacy tier of the token: from `intimacy` up, its bonus `rate`.
    struct IntimacyTier {
        int id = 0;
        int intimacy = 0;
        int rate = 0;
        FIELDS(id, intimacy, rate)
    };

    Settings keyvalue;
    Rows<int, MaleDeclaration> declaration_male_random;
    Rows<int, FemaleDeclaration> declaration_female_random;
    Rows<int, Confession> express_random;
    Rows<int, Flower> flower;
    Rows<int, Wedding> weddingdinner;
    Rows<int, Token> tokens;
    Rows<int, LovePacket> DATA11;
    Rows<int, LoveNotice> DATA12;
    Rows<int, Activity> DATA13;
    Rows<int, IntimacyTier> DATA14;
    FIELDS(keyvalue, declaration_male_random, declaration_female_random, express_random, flower, weddingdinner, tokens,
           DATA11, DATA12, DATA13, DATA14)

    void checkReferences() const;
};

extern const MarryTables& MarryData;

}  // namespace config
