// The order in which the features' controllers are made, and cleaned at a restart. A controller may use those before
// it in its `init`. Each announces itself under its name with a `sys::ModuleRegistration`.
#pragma once

#include <array>
#include <string_view>

namespace game {

/// Made once, before the others; they outlive restarts.
inline constexpr auto kResidentModules =
    std::to_array<std::string_view>({"mainRoleVo", "blood", "livething", "camera"});

// clang-format off
inline constexpr auto kModuleOrder = std::to_array<std::string_view>({
    "examine", "playerInfo", "ohterPlayerInfo", "funcOpen", "noticeTip", "achievement", "main", "findwayutil", "effect",
    "map", "scene", "sensitiveWords", "chat", "login", "guideLimit", "guideTarget", "guide", "guideTips", "activity",
    "bag", "notice", "tip", "operate", "fight", "skillResults", "selectRange", "task", "interface", "title", "vip", "arena",
    "reborn", "shop", "mail", "common", "equip", "tower", "worldmap", "skill", "SellMarket", "gm", "friend", "weather", "guild",
    "guildList", "guildPractice", "guildHoly", "guildTreasury", "guildInvite", "team", "fuben", "fubenJingyan", "fubenTower", "fubenMeiren", "loading", "sit", "settlement", "huanxing", "monopoly", "boss", "rankBoss", "shareBoss", "realmToken", "worldBoss", "jindiBoss", "buff", "activeHall", "roleChange",
    "conceal", "pantao", "rank", "sysSet", "welfare", "convoy", "sing", "treasuremap", "multiFubenCtrl", "mammon",
    "guildBattle", "rebirth", "guildBoxCtrl", "hookCtrl", "meiren", "tequan", "openActivity", "charge", "hongbao",
    "plot", "stronger", "guildWar", "pickBox", "marry", "marryShowLove", "marryToken", "marryChild", "marryFuben", "xunBao", "operateActivity",
    "operateTimeMap", "operateTreasure", "operateTurnTable", "operateIntegral", "operateTimedBag", "operateGuild",
    "operateXianGong", "operateHongBao", "tokenAwaken", "fuwenOver",
    "payWebView", "godBook", "amber", "crossSrv", "flowerRank", "crossFeast", "Asura", "Statue", "DoubleSteed",
    "turnEgg", "inpultPanel", "fabao", "ladder", "selectGift", "diagnostics",
});
// clang-format on

}  // namespace game
