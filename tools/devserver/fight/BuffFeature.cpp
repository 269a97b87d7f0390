// Buffs: kills in quick succession build up a fighting spirit, and a revived role glows for a moment. What they
// add counts only in fights: it is neither saved with the role nor part of its power.
#include <map>

#include "data/cfg/BuffData.h"
#include "data/proto/proto_104.h"
#include "devserver/fight/FightFeature.h"

namespace devserver {
namespace {

constexpr int kRenewal = 1;
constexpr int kFightingSpirit = 3;

class BuffFeature final : public GameFeature {
    struct Active {
        const config::BuffRow* row;
        uint32_t endTime;
    };
    using Buffs = std::map<int, Active>;

    void init() override {
        handle(&BuffFeature::onList);
        auto& fights = server().feature<FightFeature>();
        fights.killed.connect([this](Session& player, const config::MonsterRow&) { raise(player, kFightingSpirit); });
        fights.revived.connect([this](Session& player) { raise(player, kRenewal); });
        // Fights ask for this sum at each use, so a buff counts from the moment it is in `_buffs`
        // and stops counting once it is erased.
        fights.bonusTo = [this](Session& player, std::string_view label) {
            int64_t bonus = 0;
            for (const auto& [id, buff] : _buffs[&player]) bonus += buff.row->attr.valueOf(label);
            return bonus;
        };
    }

    void onLeavePlay(Session& player) override { _buffs.erase(&player); }

    void tick(double) override {
        for (auto& [player, buffs] : _buffs) {
            // The loop runs over a copy because `remove` erases from the player's own map, which
            // would invalidate the iterator in use. The outer map keeps its entries, even when a
            // player's last buff ends.
            for (const auto& [id, buff] : Buffs(buffs)) {
                if (buff.endTime <= server().now()) remove(*player, id);
            }
        }
    }

    void onList(Session& player, const proto::P10404&) {
        proto::U10400 list;
        for (const auto& [id, buff] : _buffs[&player]) {
            list.buffs.push_back({player.role().id, proto::fit(id), proto::fit(buff.row->lev), buff.endTime});
        }
        player.send(list);
    }

    /// Gives the buff's next level, or its last one again.
    void raise(Session& player, int id) {
        const auto present = _buffs[&player].find(id);
        // Level 0 stands for a buff that the player does not have, so the lookup below starts at
        // level 1.
        const int level = present == _buffs[&player].end() ? 0 : present->second.row->lev;
        const config::BuffRow* row = config::BuffData.find(id, level + 1);
        // At the last level there is no next row, so the same one is taken again and only its end
        // time moves on. With rows for levels 1 to 3, raises give 1, 2, 3, 3.
        if (!row) row = config::BuffData.find(id, level);
        if (!row) return;
        // The old level is taken off before the new one goes out, so the client and the watchers
        // get the removal first and the fresh buff after it.
        if (level > 0) remove(player, id);

        const Active& buff = _buffs[&player][id] = {row, server().now() + row->duration};
        const Int64 self = player.role().id;
        player.send(proto::U10401{self, proto::fit(id), proto::fit(row->lev), buff.endTime});
        world().tellWatchers(self, proto::U13040{self, self, proto::fit(id), proto::fit(row->lev), buff.endTime});
    }

    void remove(Session& player, int id) {
        _buffs[&player].erase(id);
        const Int64 self = player.role().id;
        player.send(proto::U10403{proto::fit(id), self});
        world().tellWatchers(self, proto::U13042{self, self, proto::fit(id)});
    }

    WorldFeature& world() const { return server().feature<WorldFeature>(); }

    // By session, so an entry must go when its player leaves play; `tick` dereferences these
    // pointers.
    std::map<Session*, Buffs> _buffs;
};

const GameFeature::Registration<BuffFeature> kRegistration;

}  // namespace
}  // namespace devserver
