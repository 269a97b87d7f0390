/*
 * Plays one talk line from its table row: it fills in head and text, then runs a single action
 * sequence on its root that ends by telling the owner.
 */
#include "game/plot/PlotItem.h"

#include <fmt/format.h>

#include "data/cfg/PlotData.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"

namespace game {
namespace {

constexpr const char* kSheet = "res/newui/plot.csprite";
constexpr float kHeadRight = 460;
constexpr double kRiseSeconds = 0.5;
constexpr double kStaySeconds = 2;
constexpr engine::Vec2 kShown{460, 100};
constexpr engine::Vec2 kGone{460, 200};

}  // namespace

void PlotItem::init() {
    _uiPath = "src/data/ui/plot/PlotItemUI";
}

void PlotItem::setData(int talkId, Callback callback) {
    _talkId = talkId;
    const auto* talk = config::PlotData.talk.find(talkId);
    if (!talk) {
        engine::logWarning("剧情对话 {} 不存在", talkId);
        // A missing talk reports its end at once, inside this call, so that the owner's count of
        // ended lines still reaches the total.
        return callback(*this);
    }
    auto& head = image("head");
    head.setPositionX(talk->dir == config::PlotTalk::kHeadLeft ? 0 : kHeadRight);
    head.loadCSprite(kSheet, fmt::format("{}.png", talk->head));
    setText("contentText", talk->desc);

    using namespace engine::action;
    engine::Node& line = root();
    // Without the cascade only the root would fade, not the head and the text under it.
    line.setCascadeOpacityEnabled(true);
    line.setOpacity(0);
    // The line lasts 0.5 + 2 + 0.5 = 3 seconds. It starts to leave at 2.5 seconds, just when the
    // view's 2500 ms timer brings the next line in below.
    line.runAction(sequence(parallel(moveTo(kRiseSeconds, kShown), fadeIn(kRiseSeconds)), delay(kStaySeconds),
                            parallel(moveTo(kRiseSeconds, kGone), fadeOut(kRiseSeconds)),
                            call([this, callback = std::move(callback)] { callback(*this); })));
}

}  // namespace game
