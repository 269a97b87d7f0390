// The beauty rebirth line: a step and a level within it, each level bought with the role's jiyuan and each new step
// opened by a role level and paying out its items, and the points that lucky tasks and bought-back points gather
// towards the milestones, whose rewards are claimed once each. Every request answers with the whole state.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/fields/Fields.h"
#include "devserver/game/GameFeature.h"

namespace proto {
struct P20700;
struct P20702;
struct P20711;
}  // namespace proto

namespace devserver {

class BagFeature;
class RoleFeature;

struct BeautyLine {
    static constexpr std::string_view kKey = "beautyRebirth";

    int step = 0;
    int step_lev = 0;  ///< 0 to 10.
    int64_t value = 0;
    std::vector<int64_t> claimed;  ///< The milestones' targets.
    bool isStarted = false;
    bool owesJiyuan = false;  ///< A veteran's, given at the first request.
    FIELDS(step, step_lev, value, claimed, isStarted, owesJiyuan)
};

class BeautyRebirthFeature final : public GameFeature {
public:
    /// Adds points towards the milestones and tells the client, for the lucky tasks and the points bought back.
    void addPoints(Session& player, int64_t points);
    void sendState(Session& player);

private:
    void init() override;
    void onEnterPlay(Session& player) override;

    void onState(Session& player, const proto::P20700&);
    void onUpgrade(Session& player, const proto::P20702&);
    void onClaim(Session& player, const proto::P20711& request);

    BagFeature& bag() const;
    RoleFeature& roles() const;
};

}  // namespace devserver
