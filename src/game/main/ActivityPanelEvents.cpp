// The icons of events: the opening events in the second row, and the timed row.
#include <algorithm>

#include "game/base/Hud.h"
#include "game/main/ActivityPanel.h"

namespace game {
namespace {

constexpr int kLastFunctionPos = 25;  ///< In the second row; the opening events follow.
constexpr float kEventDrop = 12;      ///< Lines the picture up with the others, above its countdown.
constexpr float kTimedGap = 20;
/// The second row's event icons hang their countdowns below their pictures, into the band of the timed row; the timed
/// row stands this much under its anchor so that its pictures begin beneath those countdowns.
constexpr float kTimedDrop = 15;

/// An icon closes itself when its time is up.
bool isAlive(const engine::Handle<ActivityItem>& item) {
    return item && item->isOpen();
}

}  // namespace

void ActivityPanel::followEvents() {
    listen(MainEvent::REMOVE_ITEM_IN_SECOND, [this](ActivityItem* item) { removeItemInSecond(item->getParam().id); });
    for (const ActivityIconKind* kind : ActivityIconKinds::kinds()) {
        if (kind->follow) kind->follow(*this);
    }
}

void ActivityPanel::addItemToSecond(const ActivityIcon& icon, bool alsoFolded) {
    // Beyond the fifth, an event's icon is past the end of the row, and is left out.
    const int pos = kLastFunctionPos + ++_curIndex2;
    const auto addTo = [&](IconRows& rows, std::string_view parent) {
        engine::Node& item = addTemplate<ActivityItem>(node(parent), icon).root();
        item.setAnchorPoint(engine::kAnchorCenter);
        rows.add(item, pos, kEventDrop);
    };
    addTo(_rows, "normalNode");
    if (alsoFolded) addTo(_foldedRows, "smallPanel");
}

void ActivityPanel::removeItemInSecond(int id) {
    const std::string key = std::to_string(id);
    if (!_rows.find(key)) return;
    --_curIndex2;
    removeButton(key);
}

ActivityItem* ActivityPanel::findTimed(std::string_view key) const {
    const auto found = std::ranges::find_if(
        _actItemList, [&](const auto& item) { return isAlive(item) && item->getParam().key() == key; });
    return found == _actItemList.end() ? nullptr : found->get();
}

void ActivityPanel::createThirdOperateBtn(const ActivityIcon& icon) {
    if (findTimed(icon.key())) return;
    _actItemList.emplace_back(addTemplate<ActivityItem>(node("activityNode"), icon));
    sortActItemPosition();
}

void ActivityPanel::removeThirdOperateBtn(std::string_view key) {
    if (ActivityItem* item = findTimed(key)) item->close();
    sortActItemPosition();
}

void ActivityPanel::syncTimed(const ActivityIcon& icon, bool isRunning) {
    isRunning ? createThirdOperateBtn(icon) : removeThirdOperateBtn(icon.key());
}

void ActivityPanel::sortActItemPosition() {
    std::erase_if(_actItemList, [](const auto& item) { return !isAlive(item); });
    engine::Vec2 place = node("line_3").getPosition() - engine::Vec2{0, kTimedDrop};
    // The row grows leftwards within the rows' window: further left stand the task list and the role's buttons, and
    // then the screen's edge. Icons past it wait, unplaced, until one before them goes.
    const float leftEdge = node("panel").getBoundingBox().minX() - node("activityNode").getPosition().x;
    for (const auto& item : _actItemList) {
        engine::Node& root = item->root();
        root.setVisible(place.x >= leftEdge);
        root.setPosition(place);
        place.x -= root.getContentSize().width + kTimedGap;
    }
}

}  // namespace game
