// What a role owns: its bag, what it wears, and the one way for other features to pay it and to charge it.
#pragma once

#include <functional>

#include "data/cfg/Records.h"
#include "data/proto/proto_160.h"
#include "devserver/game/GameFeature.h"

namespace devserver {

struct Belongings {
    static constexpr std::string_view kKey = "bag";

    std::vector<proto::ItemEntry> bag;
    /// Line 0 is the role's own equipment; 1 to 7 are the advancement lines.
    std::map<int, std::vector<proto::ItemEntry>> worn;
    uint32_t lastId = 0;
    bool hasStarterKit = false;
    FIELDS(bag, worn, lastId, hasStarterKit)
};

class BagFeature final : public GameFeature {
public:
    static constexpr uint16_t kVolume = 200;
    /// The notice for what is refused because the bag cannot hold it.
    static constexpr std::string_view kNoRoom = "背包空间不足，请先整理背包";

    // Currencies and experience count as items in all four.

    /// Tops up the piles in the bag and fills free cells; what does not fit comes in a mail, and the player is told.
    /// For what the player cannot turn down: drops, rewards of a fight or a task, the offline summary.
    void give(Session& player, const config::Gains& gains);
    /// Whether the bag holds the gains once `spent` has left it (as `take` would take it), counting what tops up the
    /// piles there. A request that pays, claims or uses something for its gains asks first, and is refused with
    /// `kNoRoom` before anything changes.
    static bool hasRoom(const Session& player, const config::Gains& gains, const config::Losses& spent = {});
    /// All or nothing; bound copies go first.
    bool take(Session& player, const config::Losses& losses);
    bool has(const Session& player, const config::Losses& losses) const;
    /// Undoes a `take` of `losses` whose change cannot be kept, as its file cannot be written: the bag is as it was
    /// `before`, which the client is sent whole, and the currencies come back.
    void giveBack(Session& player, Belongings before, const config::Losses& losses);
    int64_t count(const Session& player, int baseId) const;
    /// All or nothing, as `take`, but the gold of a price that the client's gold check counts together with bound gold,
    /// or whose text names both, is paid with bound gold first and then gold. A price shown in gold alone goes through
    /// `take`, which leaves bound gold alone.
    bool pay(Session& player, const config::Losses& price);

    // Single copies. A pointer is good until the bag changes.

    static const proto::ItemEntry* findCopy(const Session& player, uint32_t id);
    /// Into the first free cell; false when there is none.
    static bool putCopy(Session& player, proto::ItemEntry copy);
    static void takeFromCopy(Session& player, uint32_t id, int64_t quantity);

    /// Items whose use another feature answers, by base id: (player, the copy, the count asked for). The answer takes
    /// what it uses with `takeFromCopy`.
    std::map<int, std::function<void(Session&, const proto::ItemEntry&, int64_t)>> uses;
    /// Whether the role's advancement line has reached a step, for the pieces that a line wears; none until the lines'
    /// feature says.
    std::function<bool(const Session&, int line, int step)> lineReached;
    /// Told once a piece has gone on an advancement line, whose feature adds the line's pieces to the role.
    std::function<void(Session&, int line)> lineWorn;
    /// What features stock a veteran with, put in quietly after the common kit, which leaves these items out.
    config::Gains veteranStock;

private:
    void init() override;
    void onEnterPlay(Session& player) override;

    void onList(Session& player, const proto::P16000& request);
    void onLine(Session& player, const proto::P16018& request);
    void onSort(Session& player, const proto::P16005&);
    void onDiscard(Session& player, const proto::P16010& request);

    /// With its id and whatever its kind rolls, but no cell yet.
    proto::ItemEntry makeCopy(Session& player, const config::ItemAmount& amount) const;
    /// Returns how much of the gain found no cell.
    int64_t giveItem(Session& player, config::ItemAmount gain);
    void mailRest(Session& player, const config::Gains& rest);
};

}  // namespace devserver
