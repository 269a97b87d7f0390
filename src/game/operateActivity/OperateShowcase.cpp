/*
 * Turns an event's two display texts into either a picture or a live showcase. `fill` parses them
 * with `recordOf`; a record goes through `updateModel` to the method of its kind and ends in
 * `show`, which packs it as whole numbers, and without a record the picture is drawn instead.
 * `attach` has to come first, since the other methods reach the widgets through the handles it
 * sets and do nothing to a widget that is not there.
 */
#include "game/operateActivity/OperateShowcase.h"

#include <climits>
#include <cmath>
#include <vector>

#include "data/cfg/LevStepData.h"
#include "data/cfg/OutlookData.h"
#include "engine/base/Log.h"
#include "game/base/LayoutOwner.h"
#include "util/tools/PictureName.h"
#include "util/tools/Serialize.h"

namespace game {
namespace {

constexpr float kPercent = 100;
/// What the picture shows in place of a refused name: nothing to see, as before an advertisement has loaded.
constexpr std::string_view kPlaceholderSheet = "res/newui/common.csprite";
constexpr std::string_view kPlaceholder = "pixel.png";

// Turns per cent into a factor: 150 gives 1.5, and 0 gives 1.
float scaleOf(int percent) {
    return static_cast<float>(percent == 0 ? kPercent : percent) / kPercent;
}

/// A literal read as data; an empty text, or one that is no literal, gives the absent value.
Value literalOf(std::string_view text) {
    return util::Tools::strUnserialize(Value(std::string(text)));
}

std::optional<int> wholeOf(const Value& value) {
    if (!value.isNumber()) return std::nullopt;
    const double number = value.asNumber();
    // Refuses fractions and values beyond the range, as casting a number that does not fit an int
    // is undefined: 3.0 gives 3, while 2.5 gives none.
    if (!std::isfinite(number) || number != std::floor(number) || std::abs(number) > INT_MAX) return std::nullopt;
    return static_cast<int>(number);
}

float offsetOf(const Value& value) {
    // A missing or unusable offset counts as 0, which leaves the showcase at the container's own
    // place on that axis.
    if (!value.isNumber() || !std::isfinite(value.asNumber())) return 0;
    return static_cast<float>(value.asNumber());
}

// Rounds to the nearest whole number, halves away from zero: 10.5 gives 11 and -10.5 gives -11.
int placeOf(float coordinate) {
    return static_cast<int>(std::lround(coordinate));
}

}  // namespace

std::optional<OperateShowcase::Record> OperateShowcase::recordOf(std::string_view resId, std::string_view resId2,
                                                                 engine::Vec2 home, FillOptions options) {
    // The lists count from 1. With `home` at (300, 200), the texts {1, 25} and {10, -20, 80} give
    // kind 1, id 25, place (310, 180) and scale 80.
    const Value what = literalOf(resId);
    const Value where = literalOf(resId2);
    if (!what.isMap() || !where.isMap()) return std::nullopt;
    const int third = wholeOf(what[3]).value_or(0);
    // A missing kind or id still makes a record, so that `fill` leaves the picture path and
    // `updateModel` reports the gap.
    return Record{.kind = wholeOf(what[1]),
                  .id = wholeOf(what[2]),
                  .x = home.x + offsetOf(where[1]),
                  .y = home.y + offsetOf(where[2]),
                  .scale = wholeOf(where[3]).value_or(0),
                  .childArt = options.childArt && third == config::OUTLOOK::CHILD,
                  .third = third};
}

void OperateShowcase::attach(const LayoutOwner& page) {
    engine::ImageView& adImg = page.image("adImg");
    // The same picture widget means the same layout. Reading the place again would be wrong then:
    // a figure may have moved the container, and the next offsets would add to that move.
    if (_adImg.get() == &adImg) return;
    _adImg = adImg;
    _panel = page.getNodeByName("panelModel");
    _container = page.getNodeByName("effect_container");
    if (_container) _home = _container->getPosition();
}

void OperateShowcase::showAd(std::string_view name) {
    engine::ImageView* picture = _adImg.get();
    if (!picture) return;
    // Only a plain name is looked for in the advertisement folder; the rest goes on to the
    // placeholder.
    if (const std::optional<std::string> plain = util::Tools::plainPictureName(name)) {
        return _ad.show(*picture, kAdFolder, *plain);
    }
    _ad.clear();
    picture->loadCSprite(kPlaceholderSheet, kPlaceholder);
    picture->setVisible(true);
}

void OperateShowcase::fill(std::string_view resId, std::string_view resId2, FillOptions options) {
    // A layout without `effect_container` has nowhere to put a showcase, so it takes the picture
    // path whatever the texts hold.
    const std::optional<Record> record = _container ? recordOf(resId, resId2, _home, options) : std::nullopt;
    if (!record) {
        disposeModel();
        if (_panel) _panel->setVisible(false);
        return showAd(resId);
    }
    _ad.clear();
    if (_adImg) _adImg->setVisible(false);
    if (_panel) _panel->setVisible(true);
    updateModel(*record);
    // Set after the showcase, for every kind. A skeleton at 80 per cent has also had 80 as its own
    // scale, so it shows at 0.8 times 0.8, or 0.64.
    if (engine::Node* container = _container.get()) container->setScale(scaleOf(record->scale));
}

void OperateShowcase::updateModel(const Record& record) {
    if (!record.kind || !record.id) {
        engine::logWarning("model[1] or model[2] is nil");
        return;
    }
    // Past the check above the last showcase goes in any case, so an unknown kind, or a skeleton
    // that `addSpine` refuses, leaves the container empty.
    disposeModel();
    switch (*record.kind) {
        case kSpine: return addSpine(*record.id, record.x, record.y, record.scale);
        case kModel: return addModel(*record.id, record.x, record.y, record.scale, record.childArt);
        case kEffect: return show(kEffect, {*record.id}, record.x, record.y, record.scale);
        case kRoleModel: return addRoleModel(record);
        default: return;
    }
}

void OperateShowcase::addSpine(int id, float x, float y, int scale) {
    // An id of 0 shows nothing and logs nothing, unlike an id that the table lacks.
    if (id == 0) return;
    if (!config::LevStepData.DATA7.find(id)) {
        engine::logWarning("config.LevStepData.DATA7.{} is nil", id);
        return;
    }
    show(kSpine, {id}, x, y, scale);
}

void OperateShowcase::addModel(int id, float x, float y, int scale, bool childArt) {
    show(kModel, {id}, x, y, scale, childArt ? ShowTemplate::Mode::Child : ShowTemplate::Mode::Window);
}

void OperateShowcase::addRoleModel(const Record& record) {
    // The method can be called without `updateModel`, so it makes sure of the id itself before
    // reading it.
    if (!record.id) return;
    show(kRoleModel, {*record.id, record.third}, record.x, record.y, record.scale);
}

void OperateShowcase::show(int kind, std::initializer_list<int> ids, float x, float y, int scale,
                           ShowTemplate::Mode art) {
    engine::Node* container = _container.get();
    if (!container) return;
    // The order is kind, ids, place, scale, and the length follows the number of ids: kind 4 with
    // models 101 and 102 at (310.4, 180) and scale 100 becomes {4, 101, 102, 310, 180, 100}, while
    // a kind with one id gives five numbers.
    std::vector<int> record{kind};
    record.insert(record.end(), ids);
    record.insert(record.end(), {placeOf(x), placeOf(y), scale});
    _showcase.show(*container, record, art);
}

void OperateShowcase::disposeModel() {
    // The showcase lets go of what it shows before the container is emptied of whatever children
    // are left.
    _showcase.clear();
    if (engine::Node* container = _container.get()) container->removeAllChildren();
}

void OperateShowcase::clear() {
    _ad.clear();
    disposeModel();
}

}  // namespace game
