// The box pick-up. While its activity runs, `normal_box` and `super_box` boxes stand on the event's map at points of
// `pos_list`, scattered anew every `all_refresh` minutes (the countdown that P30703 asks for); a picked box comes
// back at its point `fix_refresh` seconds later. Each player may pick `colloct_limit` boxes in one run of the event:
// each brings `box_gain`, the super box twice over, and the last one `total_gain` besides. P30701 tells the progress,
// which outside a run allows nothing.
#include <algorithm>

#include "data/cfg/ActivityConst.h"
#include "data/cfg/MonData.h"
#include "data/cfg/PickBoxData.h"
#include "data/proto/proto_307.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/ActivityFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/TravelFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

/// Prime, and so coprime with any list shorter than it.
constexpr size_t kStride = 97;

const config::PickBoxTables::Entries& pickBoxFeatureKeys() {
    return config::PickBoxData.DATA1;
}

/// A player's pick-ups in one run of the event.
struct PickBoxRun {
    static constexpr std::string_view kKey = "pickBox";

    int64_t activityEnd = 0;  ///< Which run the count belongs to.
    int picked = 0;
    FIELDS(activityEnd, picked)
};

class PickBoxFeature final : public GameFeature {
    void init() override {
        handle(&PickBoxFeature::onProgress);
        handle(&PickBoxFeature::onCountdown);
        travel().gatheredObject.connect([this](Session& player, Creature& object) { onGathered(player, object); });
    }

    void tick(double) override {
        const proto::ActivityStatus* activity = running();
        if (!activity) {
            if (!_boxes.empty()) clearBoxes();
            _activityEnd = 0;
            return;
        }
        if (_activityEnd != activity->end_ts) {
            _activityEnd = activity->end_ts;
            scatter();
        } else if (server().now() >= _nextScatter) {
            scatter();
        }
    }

    // Requests -------------------------------------------------------------------------------------------------------

    void onProgress(Session& player, const proto::P30701&) { player.send(progressOf(player)); }

    void onCountdown(Session& player, const proto::P30703&) {
        player.send(proto::U30704{.time = running() ? _nextScatter : 0});
    }

    // A box beyond the player's limit stays for the others: the client refuses it before, with the same words.
    void onGathered(Session& player, Creature& object) {
        if (std::ranges::find(_boxes, object.id) == _boxes.end() ||
            world().landOf(player).id() != pickBoxFeatureKeys().map_id.value)
            return;
        PickBoxRun& run = runOf(player);
        const int limit = pickBoxFeatureKeys().colloct_limit.value;
        if (run.picked >= limit) {
            Land::revive(object, object.home);
            return player.notify("本轮拾取次数已用完");
        }
        object.vanish(pickBoxFeatureKeys().fix_refresh.value);
        ++run.picked;
        const int times = object.row->id == pickBoxFeatureKeys().super_box.value.mon_id ? 2 : 1;
        for (int i = 0; i < times; ++i) bag().give(player, pickBoxFeatureKeys().box_gain.value);
        if (run.picked == limit) bag().give(player, pickBoxFeatureKeys().total_gain.value);
        player.send(progressOf(player));
    }

    // The boxes ------------------------------------------------------------------------------------------------------

    /// Takes the standing boxes away and puts the kinds' numbers down at points of the list taken with a stride that
    /// shares no factor with its length, so that every group of points gets its share and the list comes round again.
    void scatter() {
        clearBoxes();
        const std::vector<config::Point>& points = pickBoxFeatureKeys().pos_list.value;
        Land& land = world().land(pickBoxFeatureKeys().map_id.value);
        for (const config::PickBoxKind& kind :
             {pickBoxFeatureKeys().normal_box.value, pickBoxFeatureKeys().super_box.value}) {
            const config::MonsterRow* row = config::MonData.monster.find(kind.mon_id);
            for (int i = 0; row && i < kind.count && !points.empty(); ++i) {
                const engine::Vec2 point = points[(_nextPoint++ * kStride) % points.size()];
                if (!land.isWalkable(point)) continue;
                _boxes.push_back(land.spawn(*row, point, false).id);
            }
        }
        _nextScatter = server().now() + static_cast<uint32_t>(std::max(pickBoxFeatureKeys().all_refresh.value, 1) * 60);
        for (Session* player : server().players()) {
            if (world().landOf(*player).id() == pickBoxFeatureKeys().map_id.value)
                player->send(proto::U30704{.time = _nextScatter});
        }
    }

    void clearBoxes() {
        Land& land = world().land(pickBoxFeatureKeys().map_id.value);
        for (const Int64 id : std::exchange(_boxes, {})) {
            const auto found = std::ranges::find(land.creatures(), id, &Creature::id);
            if (found == land.creatures().end()) continue;
            if (found->isPresent()) world().announceDeath(*found);
            found->once = true;
            found->vanish(0);
        }
    }

    /// Outside a run nothing is allowed, which reads as all picked.
    proto::U30702 progressOf(Session& player) {
        if (!running()) return {};
        return {.max = proto::fit(pickBoxFeatureKeys().colloct_limit.value), .num = proto::fit(runOf(player).picked)};
    }

    PickBoxRun& runOf(Session& player) {
        PickBoxRun& run = player.state<PickBoxRun>();
        const int64_t end = _activityEnd;
        if (run.activityEnd != end) run = {.activityEnd = end};
        return run;
    }

    const proto::ActivityStatus* running() const {
        return server().feature<ActivityFeature>().runningOfType(config::ACTIVITY::ACT_TYPE_PICK_BOX);
    }
    WorldFeature& world() const { return server().feature<WorldFeature>(); }
    TravelFeature& travel() const { return server().feature<TravelFeature>(); }
    BagFeature& bag() const { return server().feature<BagFeature>(); }

    std::vector<Int64> _boxes;
    int64_t _activityEnd = 0;
    uint32_t _nextScatter = 0;
    size_t _nextPoint = 0;
};

const GameFeature::Registration<PickBoxFeature> kPickBoxFeatureRegistration;

}  // namespace
}  // namespace devserver
