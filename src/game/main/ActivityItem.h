// One icon of an event on the main screen: its picture, mostly a countdown to its end, and the way into it.
#pragma once

#include <optional>

#include "game/base/UITemplate.h"
#include "game/effect/EffectSlot.h"
#include "util/tools/Countdown.h"

namespace config {
struct ActivityRow;
}

namespace game {

struct ActivityIcon {
    enum class Type {
        Schedule,  ///< A daily activity that runs or, without an end, comes next.
        OpenAct,   ///< An opening event, or one of their two halls.
        ShenShou,  ///< The limited-time map.
        FlowerRank,
        CrossXiaofei,  ///< The cross-server consumption ranking.
        OperateAct,    ///< A group of operated events; `id` is its number.
    };

    Type type = Type::Schedule;
    int id = 0;
    std::optional<int64_t> end_time;  ///< In the server's seconds.

    /// Names the icon among the others: its id, or a group's atom.
    std::string key() const;
};

class ActivityItem final : public TemplateWith<ActivityIcon> {
public:
    void setRedPoint(bool show);

    /// The picture of a group of operated events.
    static std::string pictureOfGroup(int group);
    /// Plays an effect that draws the eye behind a button of the icon rows.
    static EffectSlot playAttention(int effectId, engine::Node& button);

private:
    void init() override;
    void openViewCallBack() override;
    void ButtonOnClick();

    void showPicture(const std::string& picture);
    void showOpenAct();
    void showSchedule(const config::ActivityRow& row);
    void startCountdown();
    void showTimeLeft(int64_t left);
    void onEnded();

    EffectSlot _effect;
    util::Countdown _countdown{scope()};
};

}  // namespace game
