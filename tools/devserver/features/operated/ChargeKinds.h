// What the kinds of the charge events share: their reward rows, how many times a role has had a row, what it has
// recharged and spent during an event, and paying a claim through the bag.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/cfg/Records.h"
#include "data/proto/proto_308.h"

namespace devserver {

class GameServer;
class Session;

/// A reward row of a generic description: lib `actId` x 10000 + `n`.
proto::ActRow rewardRow(uint32_t actId, uint32_t n, std::string type, std::string value, std::string desc,
                        std::vector<proto::ActItem> gain);

/// How many times the role has had the row; only on the server's day `day`, when one is given.
int64_t timesHad(Session& player, uint32_t lib, std::optional<int> day = std::nullopt);

/// Gold recharged, or spent, from the event's first day to today; 0 for an event that does not run.
int64_t rechargedDuring(GameServer& server, Session& player, uint32_t actId);
int64_t spentDuring(GameServer& server, Session& player, uint32_t actId);
/// The days with a recharge from the event's first day to today.
int64_t rechargeDaysDuring(GameServer& server, Session& player, uint32_t actId);
/// Gold recharged, or spent, on the server's day.
int64_t rechargedToday(GameServer& server, Session& player);
int64_t spentToday(GameServer& server, Session& player);
int today(GameServer& server);

/// Takes `price` and gives `gains`, or tells the player why not (no room, too little gold) and gives nothing.
bool pay(GameServer& server, Session& player, const config::Losses& price, const config::Gains& gains);
/// Tells the player why a claim is refused; false, for the claim to return.
bool refuse(Session& player, std::string_view why);

}  // namespace devserver
