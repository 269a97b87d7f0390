/*
 * Draws one event icon and leaves whatever differs between kinds to the hooks registered for its
 * type. Opening looks up the kind and lets it draw; if the countdown is started, its ticks and its
 * end go through the kind again, each with a default when there is no hook. An icon of an
 * unregistered type gets no picture and ignores taps.
 */
#include "game/main/ActivityItem.h"

#include <algorithm>

#include "data/cfg/FunOpenData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/HudTypes.h"
#include "game/effect/EffectCtl.h"
#include "game/main/HudButtons.h"
#include "util/tools/RedPoint.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using Type = ActivityIcon::Type;

constexpr std::string_view kLabel = "Text_24_0";
constexpr engine::Vec2 kEffectPosition{35, 38};

using IconKinds = sys::Registry<RegisteredIconKind>;

}  // namespace

const ActivityIconKind* ActivityIconKinds::kindOf(ActivityIcon::Type type) {
    const RegisteredIconKind* found = IconKinds::find(type);
    return found ? &found->kind : nullptr;
}

std::vector<const ActivityIconKind*> ActivityIconKinds::kinds() {
    std::vector<const RegisteredIconKind*> inOrder(IconKinds::entries().begin(), IconKinds::entries().end());
    // Sorts by the enum's declared order, not by that of registration: Schedule comes before
    // OpenAct, and a new type's place in the enum decides its turn.
    std::ranges::stable_sort(inOrder, {}, [](const RegisteredIconKind* entry) { return static_cast<int>(entry->key); });
    std::vector<const ActivityIconKind*> found;
    for (const RegisteredIconKind* entry : inOrder) found.push_back(&entry->kind);
    return found;
}

void ActivityIconKinds::tap(const ActivityIcon& icon) {
    const ActivityIconKind* kind = kindOf(icon.type);
    if (kind && kind->tap) kind->tap(icon);
}

std::string ActivityIcon::key() const {
    // For id 12 this is "12", but for an operated group it is the atom of group 12. The icon's
    // root node takes this name on opening.
    return type == Type::OperateAct ? atomOfActivityGroup(id) : std::to_string(id);
}

// A group missing from the table uses its atom as the picture's name.
std::string ActivityItem::pictureOfGroup(int group) {
    const config::ActivityGroup* row = config::FunOpenData.DATA9.find(group);
    return row ? row->icon : atomOfActivityGroup(group);
}

// The slot passes to the caller, who keeps it for as long as the effect is to play, as _effect
// does.
EffectSlot ActivityItem::playAttention(int effectId, engine::Node& button) {
    return EffectCtl::playUiEff(effectId, button, kEffectPosition, -1);
}

void ActivityItem::init() {
    _uiPath = "src/data/ui/main/ActiveBtn";
    on("ButtonOnClick", &ActivityItem::ButtonOnClick);
}

void ActivityItem::openViewCallBack() {
    root().setName(_param.key());
    const ActivityIconKind* kind = ActivityIconKinds::kindOf(_param.type);
    if (!kind) return;
    // A show hook takes over the drawing completely: the registered picture is not loaded unless
    // the hook calls showPicture.
    if (kind->show) return kind->show(*this);
    showPicture(std::string(kind->picture));
}

// Empties the label as well, so a hook that wants both must call this before setLabel or
// showTimeLeft.
void ActivityItem::showPicture(const std::string& picture) {
    button("button").loadCSpriteNormal(kMainSheet, picture + ".png");
    setText(kLabel, "");
}

void ActivityItem::setLabel(const std::string& label) {
    setText(kLabel, label);
}

void ActivityItem::setLabelVisible(bool visible) {
    setVisible(kLabel, visible);
}

void ActivityItem::setLabelColor(engine::Color color) {
    text(kLabel).setTextColor(color);
}

void ActivityItem::playAttention(int effectId) {
    _effect = playAttention(effectId, node("button"));
}

void ActivityItem::startCountdown() {
    _countdown.toServerTime(
        _param.end_time.value_or(0), [this](int64_t left) { onTick(left); }, [this] { onEnded(); });
}

void ActivityItem::showTimeLeft(int64_t left, bool wrap) {
    setText(kLabel, util::Tools::formatTime2(left, {.padded = true, .wrap = wrap}));
}

void ActivityItem::onTick(int64_t left) {
    const ActivityIconKind* kind = ActivityIconKinds::kindOf(_param.type);
    // The condition covers a missing kind as well as a missing hook; both fall back to the plain
    // time left.
    kind && kind->tick ? kind->tick(*this, left) : showTimeLeft(left);
}

// An ended hook replaces the closing, so it must close the icon itself if the icon is to go.
void ActivityItem::onEnded() {
    const ActivityIconKind* kind = ActivityIconKinds::kindOf(_param.type);
    kind && kind->ended ? kind->ended(*this) : close();
}

void ActivityItem::setRedPoint(bool show) {
    util::Tools::addRedPoint(node("button"), show);
}

void ActivityItem::ButtonOnClick() {
    // Comes before the tap hook, so the effect ends even when the kind opens nothing.
    _effect.reset();
    ActivityIconKinds::tap(_param);
}

}  // namespace game
