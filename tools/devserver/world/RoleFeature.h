// A role's attributes, by their labels: what it starts with, how it grows, and telling its client of every change.
#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "data/cfg/Records.h"
#include "data/proto/proto_120.h"
#include "devserver/game/GameFeature.h"
#include "devserver/game/Signal.h"

namespace devserver {

class RoleFeature final : public GameFeature {
public:
    int64_t get(const Session& player, std::string_view label) const;
    /// As the role last had it, online or not: what other players are told of it.
    int64_t get(Role& role, std::string_view label) const;
    /// The role's power as other players see it, in the width that messages carry it.
    uint32_t shownPower(Role& role) const;
    void set(Session& player, std::string_view label, int64_t value);
    /// Never goes below 0.
    void add(Session& player, std::string_view label, int64_t amount);
    /// For what the client knows already, such as where it has walked.
    void setQuietly(Session& player, std::string_view label, int64_t value);

    /// A feature that keeps an attribute of its own answers the client's asking for it again.
    void answerAttribute(uint8_t key, std::function<void(Session&)> answer) { _answers[key] = std::move(answer); }

    /// Raises the level as far as the experience reaches, up to the cap; at the cap the experience is kept up to what
    /// the next level needs, and counts once the cap is lifted.
    void gainExp(Session& player, int64_t amount);
    /// Raises the level to the one given, whatever the cap: for fitting a role out.
    void setLevel(Session& player, int level);
    /// The highest level that the role can reach for now.
    int levelCap(Session& player) const;
    /// The feature that keeps the role's rebirths names the level that the role cannot pass before the next; 0 for
    /// none.
    void capLevelBy(std::function<int(Session&)> cap) { _cap = std::move(cap); }
    /// What the level alone gives of "hp_max", "dmg" or "defence", without equipment or buffs; 0 for another label.
    static int64_t grownAt(std::string_view label, int64_t level);

    /// (player, label, the attribute as messages carry it)
    Signal<Session&, std::string_view, const proto::Attr32&> changed;
    Signal<Session&> levelledUp;
    /// Fills in what other features keep of the role for its own information, as the texts of its name plate.
    Signal<const Session&, proto::U12011&> describingSelf;

private:
    void init() override;
    void onEnterPlay(Session& player) override;
    void onRoleInfo(Session& player, const proto::P12004&);
    void onAttribute(Session& player, const proto::P12000& request);
    void onMergedServers(Session& player, const proto::P12046&);

    void sendAttribute(Session& player, std::string_view label);

    std::map<uint8_t, std::function<void(Session&)>> _answers;
    std::function<int(Session&)> _cap;
};

}  // namespace devserver
