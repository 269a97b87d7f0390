// The tutorial: which of its reported steps each role has passed, and when it first did.
#include "data/proto/proto_120.h"
#include "devserver/game/GameFeature.h"
#include "devserver/game/Session.h"

namespace devserver {
namespace {

struct GuideProgress {
    static constexpr std::string_view kKey = "guide";

    /// By report number, the server time of the first report.
    std::map<int, uint32_t> passed;
    FIELDS(passed)
};

class GuideFeature final : public GameFeature {
    void init() override { handle(&GuideFeature::onStepClicked); }

    // A step may be reported again when the role plays it again; the first time is the one kept.
    void onStepClicked(Session& player, const proto::P12042& report) {
        if (report.id == 0) return;
        player.state<GuideProgress>().passed.try_emplace(static_cast<int>(report.id), server().now());
    }
};

const GameFeature::Registration<GuideFeature> kGuideFeatureRegistration;

}  // namespace
}  // namespace devserver
