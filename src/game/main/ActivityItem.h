// One icon of an event on the main screen: its picture, mostly a countdown to its end, and the way into it. The
// feature behind each kind of icon registers how its icons look and what a tap opens, from its own folder:
//
//     const ActivityIconRegistration kFlowerRankIcon(ActivityIcon::Type::FlowerRank, {
//         .follow = &followRankings,
//         .picture = "fun_open_flower_rank",
//         .tap = [](const ActivityIcon&) { FlowerRankCtrl::instance->openView(); }});
#pragma once

#include <optional>
#include <source_location>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "game/base/UITemplate.h"
#include "game/effect/EffectSlot.h"
#include "sys/Event.h"
#include "sys/Registry.h"
#include "util/tools/Countdown.h"

namespace config {
struct ActivityRow;
}

namespace game {

class ActivityPanel;
class ActivityItem;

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

/// What the feature behind a kind of icon gives it. Each hook is optional.
struct ActivityIconKind {
    /// Listens, in the icon panel's scope, to what puts up and takes away icons of the kind, and puts up those that
    /// stand. The panel follows the kinds in the order of their types.
    void (*follow)(ActivityPanel& panel) = nullptr;
    /// Draws an icon as it opens; without it the icon shows `picture` and no label.
    void (*show)(ActivityItem& item) = nullptr;
    std::string_view picture;
    /// Draws each second of the icon's countdown; without it the label shows the time left.
    void (*tick)(ActivityItem& item, int64_t left) = nullptr;
    /// At the countdown's end; without it the icon closes.
    void (*ended)(ActivityItem& item) = nullptr;
    void (*tap)(const ActivityIcon& icon) = nullptr;
};

struct RegisteredIconKind {
    ActivityIcon::Type key;
    ActivityIconKind kind;
};

struct ActivityIconRegistration : sys::Registration<RegisteredIconKind> {
    ActivityIconRegistration(ActivityIcon::Type type, const ActivityIconKind& kind,
                             std::source_location where = std::source_location::current())
        : Registration(where, type, kind) {}
};

namespace ActivityIconKinds {

/// Null for a type that no feature registers.
const ActivityIconKind* kindOf(ActivityIcon::Type type);
/// The registered kinds, in the order of their types.
std::vector<const ActivityIconKind*> kinds();
/// What a tap on an icon of the kind opens; nothing for a kind that no feature registers.
void tap(const ActivityIcon& icon);

}  // namespace ActivityIconKinds

class ActivityItem final : public TemplateWith<ActivityIcon> {
public:
    void setRedPoint(bool show);

    /// The picture of a group of operated events.
    static std::string pictureOfGroup(int group);
    /// Plays an effect that draws the eye behind a button of the icon rows.
    static EffectSlot playAttention(int effectId, engine::Node& button);

    // For the kinds' hooks

    void showPicture(const std::string& picture);
    /// Counts down to the icon's end, to 0 for an icon without one.
    void startCountdown();
    /// `wrap` puts the days above the time.
    void showTimeLeft(int64_t left, bool wrap = false);
    void setLabel(const std::string& text);
    void setLabelVisible(bool visible);
    void setLabelColor(engine::Color color);
    /// Draws the eye to the icon until it is tapped.
    void playAttention(int effectId);

private:
    void init() override;
    void openViewCallBack() override;
    void ButtonOnClick();

    void onTick(int64_t left);
    void onEnded();

    EffectSlot _effect;
    util::Countdown _countdown{scope()};
};

namespace MainEvent {

/// The countdown of this timed icon has ended.
inline constexpr sys::Event<ActivityItem*> REMOVE_ITEM_IN_SECOND;

}  // namespace MainEvent
}  // namespace game
