#include "devserver/world/RoleFeature.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "data/cfg/AttrData.h"
#include "data/cfg/MapData.h"
#include "data/cfg/RoleLevData.h"
#include "devserver/store/RoleIds.h"

namespace devserver {
namespace {

constexpr int kStartMap = 1001;

/// Past every unlock by level.
constexpr int kVeteranLevel = 510;
constexpr std::pair<const char*, int> kVeteranPurse[] = {{"assets_gold", 88'888},
                                                         {"assets_gold_bind", 50'000},
                                                         {"assets_copper", 20'000'000},
                                                         // The forge exchange shop's drawing points and clothes points.
                                                         {"forge_map", 600},
                                                         {"forge_clothes", 400}};
/// A veteran rides a look with a seat behind the saddle, so that it can take another player along.
constexpr int kVeteranMount = 2020;

struct Record {
    static constexpr std::string_view kKey = "attributes";

    config::Attrs values;
    FIELDS(values)
};

/// Given once, on reaching the level.
struct Gift {
    int level;
    std::string_view label;
    int value;
};

constexpr Gift kGifts[] = {
    {1, "speed", 360},        {1, "pk_mod", 1},          {1, "assets_gold_bind", 500},
    {1, "skin_weapon", 3001}, {1, "skin_steed", 2001},   {8, "skin_pet", 5001},
    {15, "skin_wing", 4001},  {30, "skin_weapon", 3002}, {40, "skin_fabao", 6001},
};

/// What each level adds. Equipment and the like add theirs on top.
struct Growth {
    std::string_view label;
    int first;
    int perLevel;
};

constexpr Growth kGrowth[] = {{"hp_max", 1200, 160}, {"dmg", 130, 14}, {"defence", 10, 3}};

uint8_t keyOf(std::string_view label) {
    return proto::fit(config::AttrData.mapping.at(label).number);
}

/// The attributes that the client keeps as 64 bits: the large amounts, and the ids of a guild and of the partners of a
/// seat and of a ride, which a 32-bit list would not carry whole and the client takes for unknown there.
bool isWide(std::string_view label) {
    return label == "assets_exp" || label == "role_exp_max" || label == "guild_id" || label == "sit_id" ||
           label == "ride_double_tid";
}

proto::Attr32 narrow(std::string_view label, int64_t value) {
    return {keyOf(label), proto::fit(std::clamp<int64_t>(value, 0, std::numeric_limits<uint32_t>::max()))};
}

/// Takes `values` from the level they have to `level`.
void grow(config::Attrs& values, int level) {
    for (int64_t reached = values.valueOf("role_lev") + 1; reached <= level; ++reached) {
        for (const Growth& growth : kGrowth) {
            values[std::string(growth.label)] += reached == 1 ? growth.first : growth.perLevel;
        }
        for (const Gift& gift : kGifts) {
            if (gift.level == reached) values[std::string(gift.label)] = gift.value;
        }
    }
    values["role_lev"] = level;
    values["role_exp_max"] = config::RoleLevData.lev.at(level).exp;
    values["hp"] = values.valueOf("hp_max");
}

int64_t powerOf(const config::Attrs& values) {
    int64_t power = 0;
    for (const auto& [label, value] : values) power += value * config::AttrData.findByLabel(label)->fc / 10;
    return power;
}

}  // namespace

void RoleFeature::init() {
    handle(&RoleFeature::onRoleInfo);
    handle(&RoleFeature::onAttribute);
    handle(&RoleFeature::onMergedServers);
    server().addGmCommand("lev",
                          [this](Session& player, const std::vector<std::string_view>& words) -> std::string {
                              const auto level = GameServer::gmNumber(words, 1);
                              if (!level || *level <= 0) return "未知命令";
                              const int cap = levelCap(player);
                              const int64_t current = get(player, "role_lev");
                              // A level is only ever raised: what the role has grown to stays.
                              if (std::min<int64_t>(*level, cap) <= current) {
                                  if (*level > cap) return fmt::format("等级已达{}，转世后方可继续提升", current);
                                  return fmt::format("等级只能提升，当前为{}级", current);
                              }
                              setLevel(player, static_cast<int>(std::min<int64_t>(*level, cap)));
                              if (*level > cap) return fmt::format("等级已设置为{}，转世后方可继续提升", cap);
                              return "等级已设置";
                          },
                          {"角色", "设置角色等级", "lev 60"});
    server().addGmCommand("exp",
                          [this](Session& player, const std::vector<std::string_view>& words) -> std::string {
                              const auto amount = GameServer::gmNumber(words, 1);
                              if (!amount || *amount <= 0) return "未知命令";
                              const int64_t before = get(player, "assets_exp");
                              const int64_t levelBefore = get(player, "role_lev");
                              gainExp(player, *amount);
                              // Held where the next rebirth is due, the role keeps one full bar and no more.
                              const int cap = levelCap(player);
                              if (get(player, "role_lev") < cap || cap >= config::RoleLevData.max_lev)
                                  return "经验已增加";
                              if (get(player, "role_lev") == levelBefore && get(player, "assets_exp") == before)
                                  return fmt::format("等级已达{}且经验已满，转世后方可继续获得经验", cap);
                              return fmt::format("经验已增加，等级已达{}，转世后方可继续提升", cap);
                          },
                          {"角色", "增加经验", "exp 100000"});
}

void RoleFeature::onEnterPlay(Session& player) {
    config::Attrs& values = player.state<Record>().values;
    // A role is new until it has a map. The features that fit out a seasoned role may have set attributes of their
    // own before this one's turn; they stay.
    if (values.contains("map_base_id")) return;

    const config::Point start = config::MapData.scene.at(kStartMap).revive;
    values["map_base_id"] = kStartMap;
    values["x"] = start.x;
    values["y"] = start.y;
    values["role_sex"] = player.role().sex;
    values["reg_time"] = player.role().regTime;
    const bool isVeteran = server().options().veteran;
    if (isVeteran) player.role().level = kVeteranLevel;
    grow(values, static_cast<int>(player.role().level));
    if (isVeteran) {
        for (const auto& [label, amount] : kVeteranPurse) values[label] = amount;
        values["skin_steed"] = kVeteranMount;
        // The privilege card opens the demon realm and the other holders' privileges.
        values["tequan"] = 1;
    }
    values["role_fc"] = powerOf(values);
}

void RoleFeature::onRoleInfo(Session& player, const proto::P12004&) {
    proto::U12011 info{.id = player.role().id, .srv_id = player.role().srvId};
    info.attrs_str.push_back({keyOf("name"), player.role().name});
    for (const auto& [label, value] : player.state<Record>().values) {
        if (isWide(label)) {
            info.attrs_64.push_back({keyOf(label), Int64::of(value)});
        } else {
            info.attrs_32.push_back(narrow(label, value));
        }
    }
    describingSelf(player, info);
    player.send(info);
}

void RoleFeature::onAttribute(Session& player, const proto::P12000& request) {
    if (const auto answer = _answers.find(request.key); answer != _answers.end()) return answer->second(player);
    const config::AttrRow* row = config::AttrData.DATA1.find(request.key);
    if (row && player.state<Record>().values.contains(row->label)) sendAttribute(player, row->label);
}

void RoleFeature::onMergedServers(Session& player, const proto::P12046&) {
    const uint32_t own = player.role().srvId;
    proto::U12047 merged{.srv = own, .list = {{own}}};
    if (own != kWanderersServerId) merged.list.push_back({kWanderersServerId});
    player.send(merged);
}

int64_t RoleFeature::get(const Session& player, std::string_view label) const {
    return player.state<Record>().values.valueOf(label);
}

int64_t RoleFeature::get(Role& role, std::string_view label) const {
    return role.state<Record>().values.valueOf(label);
}

uint32_t RoleFeature::shownPower(Role& role) const {
    return static_cast<uint32_t>(std::clamp<int64_t>(get(role, "role_fc"), 0, std::numeric_limits<uint32_t>::max()));
}

void RoleFeature::setQuietly(Session& player, std::string_view label, int64_t value) {
    player.state<Record>().values[std::string(label)] = value;
}

void RoleFeature::set(Session& player, std::string_view label, int64_t value) {
    if (get(player, label) == value) return;
    setQuietly(player, label, value);
    sendAttribute(player, label);
    if (!isWide(label)) changed(player, label, narrow(label, value));
    if (config::AttrData.findByLabel(label)->fc > 0) set(player, "role_fc", powerOf(player.state<Record>().values));
}

void RoleFeature::add(Session& player, std::string_view label, int64_t amount) {
    set(player, label, std::max<int64_t>(get(player, label) + amount, 0));
}

void RoleFeature::sendAttribute(Session& player, std::string_view label) {
    const int64_t value = get(player, label);
    if (isWide(label)) return player.send(proto::U12003{{{keyOf(label), Int64::of(value)}}});
    player.send(proto::U12001{{narrow(label, value)}});
}

void RoleFeature::gainExp(Session& player, int64_t amount) {
    int64_t exp = get(player, "assets_exp") + amount;
    int level = static_cast<int>(player.role().level);
    const int cap = levelCap(player);
    for (; level < cap && exp >= config::RoleLevData.lev.at(level).exp; ++level) {
        exp -= config::RoleLevData.lev.at(level).exp;
    }
    // Held at the cap, the role keeps a full bar of the next level and no more.
    if (level >= cap && level < config::RoleLevData.max_lev) exp = std::min(exp, config::RoleLevData.lev.at(level).exp);
    setLevel(player, level);
    set(player, "assets_exp", exp);
}

int RoleFeature::levelCap(Session& player) const {
    const int cap = _cap ? _cap(player) : 0;
    return cap > 0 ? std::min(cap, config::RoleLevData.max_lev) : config::RoleLevData.max_lev;
}

void RoleFeature::setLevel(Session& player, int level) {
    if (level <= get(player, "role_lev")) return;
    config::Attrs grown = player.state<Record>().values;
    grow(grown, level);
    // A level does not raise the dead, and the power follows from the rest.
    if (get(player, "hp") == 0) grown.erase("hp");
    grown.erase("role_fc");

    player.role().level = level;
    set(player, "hp_max", grown.valueOf("hp_max"));
    for (const auto& [label, value] : grown) set(player, label, value);
    levelledUp(player);
}

int64_t RoleFeature::grownAt(std::string_view label, int64_t level) {
    const auto* growth = std::ranges::find(kGrowth, label, &Growth::label);
    if (growth == std::end(kGrowth) || level < 1) return 0;
    return growth->first + growth->perLevel * (level - 1);
}

const GameFeature::Registration<RoleFeature> kRoleFeature;

}  // namespace devserver
