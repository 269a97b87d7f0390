// What happens to the player's guild. Only the guild controller fires these, from its replies.
#pragma once

#include "data/proto/proto_154.h"
#include "game/guild/GuildModel.h"
#include "sys/Event.h"

namespace game::GuildEvent {

/// (the guild's information): a later information has been merged into what is held.
inline constexpr sys::Event<GuildInfo> GUILD_UPDATE_INFO;
/// The guild's information has come, whether or not it changed.
inline constexpr sys::Event<> GUILD_DATA_UPDATE;
/// (the guild's information): the player's post, welfare or contribution has come while no information page waits.
inline constexpr sys::Event<GuildInfo> GUILD_UPDATE_POWERS;
/// A member list has come while none was held; fired before it is held.
inline constexpr sys::Event<proto::U15416> GUILD_MEMBER_LIST;
/// Fired before the held records are replaced.
inline constexpr sys::Event<proto::U15417> GUILD_UPDATE_MEMBER;
/// Fired before the held record is removed.
inline constexpr sys::Event<proto::U15422> GUILD_REMOVE_MEMBER;
/// The posts' holders may have changed: after member changes and removals.
inline constexpr sys::Event<> GUILD_UPDATE_JOBS;
/// (show, tab, sub): the dot of a tab of the guild window (1 information, 2 members, 4 practice, 5 holy), or with a
/// sub above 0 of one part of it (tab 1: 1 welfare, 2 donation; tab 5: the holy type).
inline constexpr sys::Event<bool, int, int> GUILD_UPDATE_RED_POINT;
/// A holy try's result of 0 or more, after it is held.
inline constexpr sys::Event<proto::U15427> GUILD_HOLY;
/// A pending holy gain has been confirmed.
inline constexpr sys::Event<GuildInfo> GUILD_HOLY_CONFIRM;
inline constexpr sys::Event<proto::U15432> GUILD_TREASURY_ITEM_LIST;
inline constexpr sys::Event<proto::U15433> GUILD_DELETE_TREASURY_ITEM;
inline constexpr sys::Event<proto::U15436> GUILD_TREASURY_ITEM_APPLY_LIST;
inline constexpr sys::Event<proto::U15439> GUILD_TREASURY_ITEM_LOG;
/// The role has joined a guild. The tutorial listens; nothing fires it yet.
inline constexpr sys::Event<> GUILD_ADD;

}  // namespace game::GuildEvent
