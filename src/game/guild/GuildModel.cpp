/*
 * Holds what the server last said of the guild and answers queries from it; it sends nothing and
 * fires no events. Several setters return whether the caller has to act, which `GuildCtrl` and the
 * invitation controller use to choose their next step. Parts not yet received stay empty, and
 * updates to them are mostly ignored.
 */
#include "game/guild/GuildModel.h"

#include <algorithm>

#include "util/tools/Ids.h"

namespace game {

const std::vector<GuildMember> GuildModel::kNone;

bool GuildModel::setGuildInfo(const proto::U15403& info) {
    if (waitsForFirstInfo()) {
        _data.emplace();
        static_cast<proto::U15403&>(*_data) = info;
        _infoIsStale = false;
        return true;
    }
    // Replaces only the message's part of the record, so the `powers` worked out by `setSelfInfo`
    // survive.
    static_cast<proto::U15403&>(*_data) = info;
    return false;
}

bool GuildModel::setSelfInfo(const proto::U15419& self) {
    if (!_data) return false;
    _data->job = self.job;
    _data->gift = self.gift;
    _data->total_fund = self.total_fund;
    const config::GuildJobRow* powers = config::GuildData.DATA4.find(self.job);
    // A post without a row gets default powers rather than keeping those of the previous post.
    _data->powers = powers ? *powers : config::GuildJobRow{};
    return true;
}

void GuildModel::setSetting(uint8_t setAuto, uint32_t setFc) {
    if (!_data) return;
    _data->set_auto = setAuto;
    _data->set_fc = setFc;
}

void GuildModel::setMemberList(const proto::U15416& list) {
    _members = list.list;
    // This copy belongs to the replaced list; `setApplyData` fills it again. `_applicants` stays.
    _memberApplicants.reset();
}

void GuildModel::updateMembers(const proto::U15417& changes) {
    if (!_members) return;
    for (const GuildMember& changed : changes.list) {
        const auto held = std::ranges::find_if(
            *_members, [&](const GuildMember& member) { return util::Tools::compareId(member.rid, changed.rid); });
        if (held == _members->end()) {
            _members->push_back(changed);
        } else {
            *held = changed;
        }
    }
}

void GuildModel::removeMember(Int64 rid) {
    if (!_members) return;
    const auto held = std::ranges::find_if(
        *_members, [&](const GuildMember& member) { return util::Tools::compareId(member.rid, rid); });
    if (held != _members->end()) _members->erase(held);
}

void GuildModel::setApplyData(const proto::U15407& list) {
    _applicants = list;
    if (_members) _memberApplicants = list;
}

void GuildModel::setHolyData(const proto::U15424& holy) {
    _holy.emplace();
    static_cast<proto::U15424&>(*_holy) = holy;
    // The level as it is now; a later level-up does not reach this copy until holy data comes
    // again.
    _holy->lev = _data ? _data->lev : 0;
}

bool GuildModel::setHolyResult(const proto::U15427& result) {
    if (result.value < 0) return false;
    // The result itself is valid, so the caller still hears true although there is no entry to
    // hold it.
    if (!_holy) return true;
    const auto entry = std::ranges::find(_holy->list, result.type, &proto::HolyEntry::type);
    if (entry != _holy->list.end()) entry->confirm = result.value;
    return true;
}

void GuildModel::confirmHoly(int type) {
    if (!_holy) return;
    const auto entry = std::ranges::find(_holy->list, type, &proto::HolyEntry::type);
    if (entry == _holy->list.end()) return;
    // A gain that would leave the value below 0 or past the wire's range leaves it at the edge.
    const int64_t value = std::clamp<int64_t>(int64_t{entry->value} + entry->confirm, 0, UINT32_MAX);
    entry->value = static_cast<uint32_t>(value);
    // Confirmed, the gain no longer waits: a later confirmation does not add it again.
    entry->confirm = 0;
}

void GuildModel::setPracticeData(const proto::U15429& practice) {
    // Read before `emplace` destroys the old record; it stays empty for the first practice data.
    std::optional<uint32_t> old;
    if (_practice) old = _practice->p_exp;
    _practice.emplace();
    static_cast<proto::U15429&>(*_practice) = practice;
    _practice->old_p_exp = old;
}

bool GuildModel::addInvite(const proto::U15445& invite) {
    const bool queued = std::ranges::any_of(_invites, [&](const proto::U15445& waiting) {
        return util::Tools::isSameId(waiting.guild_id, invite.guild_id);
    });
    // However many guilds a server names, the queue stays short.
    if (queued || _invites.size() >= kMostInvites) return false;
    _invites.push_back(invite);
    // True only for an invitation that finds the queue empty, which is shown at once. A second one
    // returns false and waits for `nextInvite`.
    return _invites.size() == 1;
}

const proto::U15445* GuildModel::nextInvite() {
    // The front is the invitation just answered, so it goes before the next is returned.
    if (!_invites.empty()) _invites.pop_front();
    return _invites.empty() ? nullptr : &_invites.front();
}

int GuildModel::getGuildJobNum(int job) const {
    return static_cast<int>(std::ranges::count(getMemberList(), job, &GuildMember::job));
}

void GuildModel::forgetMembership() {
    _members.reset();
    _memberApplicants.reset();
    _applicants.reset();
    _holy.reset();
    // The information stays readable, but marked; `setGuildInfo` clears the mark when it starts a
    // fresh record.
    if (_data) _infoIsStale = true;
}

// Unlike `forgetMembership`, this also drops the information and the queued invitations.
void GuildModel::forgetGuild() {
    _data.reset();
    _infoIsStale = false;
    _members.reset();
    _memberApplicants.reset();
    _applicants.reset();
    _holy.reset();
    _invites.clear();
}

}  // namespace game
