/*
 * Keeps a figure's record, node and body in step from init to disposal. Positions enter through
 * setPixelPos, which also writes the record, or setLayerPos, which does not; both only mark the
 * depth as stale, and loop sorts the node on a later frame. addTo opens the figure to the plate
 * setters that work only in the scene. dispose closes it for good through _isLeaveScene, which
 * addTo and playStiff test first.
 */
#include "game/scene/livething/Obj.h"

#include <cmath>

#include "data/cfg/MountData.h"
#include "engine/action/Actions.h"
#include "engine/scene/ShapeNode.h"
#include "game/effect/FigureMarks.h"
#include "game/scene/livething/Bubble.h"
#include "game/scene/livething/CommonName.h"
#include "game/scene/livething/LivethingCtl.h"

namespace game {
namespace {

constexpr int kDepthPeriod = 16;  // frames
constexpr int kMaxRunTimes = 100'000'000;
constexpr int kInsideBossZ = 100'000;
constexpr float kDefaultModelHeight = 170;
constexpr engine::Rect kOriginMark{{0, 0}, {5, 5}};
constexpr engine::Color kMarkColor{24, 255, 0};
constexpr engine::Color kHitColor{229, 62, 35};
constexpr double kHitFadeSeconds = 0.1;

/// Rounds down, and keeps whatever arithmetic on the server's numbers yields within what a record can hold.
float wholePixel(float value) {
    // Floor goes down on both sides of zero: 10.7 gives 10 and -0.5 gives -1. NaN is caught first,
    // since clamp would hand it on.
    constexpr float kLimit = Attributes::kMaxInt;
    return std::isnan(value) ? 0 : std::floor(std::clamp(value, -kLimit, kLimit));
}

Vec2 wholePixels(Vec2 pos) {
    return {wholePixel(pos.x), wholePixel(pos.y)};
}

}  // namespace

// The id is read from _vo because the parameter has been moved from by then; _vo is declared ahead
// of _rid and so is set first. The record must not be null.
Obj::Obj(LivethingType type, ObjVoPtr vo) : _vo(std::move(vo)), _type(type), _rid(_vo->id) {}

// Defined here because the header only declares CommonName, and unique_ptr needs the whole type to
// delete it.
Obj::~Obj() = default;

void Obj::init() {
    _dir = defaultDir();
    if (figureMarks.showObjPos) outline(kOriginMark);
    layout();
    setLayerPos({_vo->x, _vo->y});
}

void Obj::loop(float, double) {
    // The mark is taken only on a due frame, so a move in between waits for the next one. Count 0
    // is due as well, which sorts a new figure on its first loop.
    if (_runTimes % kDepthPeriod == 0 && std::exchange(_isChangePos, false)) updateZOrder();
    // The count is tested before it drops: a life of 2 lasts two loops, and the bubble goes in the
    // third.
    if (_bubble && _bubbleFrames-- <= 0) removeBubble();
    if (++_runTimes > kMaxRunTimes) _runTimes = 0;
}

void Obj::setObjId(ObjId objId) {
    _objId = _vo->_objId = objId;
}

void Obj::addTo(engine::Node& parent) {
    if (_isLeaveScene) return;
    _layer.addTo(parent, _layer->getLocalZOrder());
    layout();
    _isInScene = true;
}

void Obj::onRetire() {
    dispose();
    Scoped::onRetire();
}

// The flags change first, so that whatever the teardown calls finds the figure already out of the
// scene. The body goes before the node that carries it.
void Obj::dispose() {
    _isInScene = false;
    _isLeaveScene = true;
    _isConceal = false;
    _bodyAnim.dispose();
    _layer.takeBack();
    if (_layer) _layer->cleanup();
}

void Obj::outline(const engine::Rect& area) {
    _layer->addChild(engine::make<engine::ShapeNode>(), LTModelIdx::TOP_IDX).drawRect(area, {.outline = kMarkColor});
}

// Place and facing

void Obj::setPixelPos(Vec2 pos, NodeMove node) {
    // The record gets the floored place and the node the exact one: for x 10.7 the record holds 10
    // while the node stands at 10.7.
    setLayerPos(pos, node);
    _vo->x = static_cast<int>(_pixelPos.x);
    _vo->y = static_cast<int>(_pixelPos.y);
}

void Obj::setLayerPos(Vec2 pos, NodeMove node) {
    _pixelPos = wholePixels(pos);
    _gridPos = GridPos::ofPixel(_pixelPos);
    // The depth follows the place, also where a dash or a push moves the node there by itself.
    _isChangePos = true;
    if (node == NodeMove::Keep) return;
    _layer->setPosition(pos);
}

void Obj::updateVoPos() {
    setLayerPos({_vo->x, _vo->y});
}

Vec2 Obj::getLayerPixelPos() const {
    return wholePixels(_layer->getPosition());
}

void Obj::updateZOrder(std::optional<int> zOrder) {
    // A lower y gives a greater depth, so y 300 is drawn over y 500. The mask wins even over a
    // depth passed in.
    setLocalZOrder(_isMaskInBoss ? kInsideBossZ : zOrder.value_or(MaxZ - static_cast<int>(_pixelPos.y)));
}

void Obj::setDir(AnimDir facing) {
    // A table row may leave its facing at 0.
    if (!_lockDir && facing != AnimDir{}) _dir = facing;
}

void Obj::faceAlong(Vec2 direction) {
    using enum AnimDir;
    // A zero component falls back on the present facing: (0, -3) while facing LEFT_UP gives
    // LEFT_DOWN, and (0, 0) changes nothing.
    const bool left = direction.x == 0 ? util::facesLeft(_dir) : direction.x < 0;
    const bool up = direction.y == 0 ? util::facesUp(_dir) : direction.y > 0;
    setDir(left ? (up ? LEFT_UP : LEFT_DOWN) : (up ? RIGHT_UP : RIGHT_DOWN));
}

// Body

void Obj::createBody() {
    if (!_bodyAnim.getParent()) _bodyAnim.addTo(*_layer, LTModelIdx::MODEL_IDX);
}

void Obj::playAnim(const ModelKey& key, AnimOptions options) {
    if (_isConceal) return;
    options.roleCache = isMainRoleAnim();
    _bodyAnim.playAnim(_resPath, key, std::move(options));
}

Vec2 Obj::layout() {
    _bodyAnim.getLayer().setPosition(_offX, _offY);
    return {_offX, _offY};
}

float Obj::getModelHeight() const {
    const int height = LivethingCtl::getModelHeight(_vo->resId);
    return height != 0 ? static_cast<float>(height) : kDefaultModelHeight;
}

void Obj::playStiff(int frames) {
    if (_isLeaveScene) return;
    _bodyAnim.pause();
    addFrame(frames, &Obj::endStiff, {.token = "Obj:playStiff"});
}

void Obj::playExColor(int frames) {
    using namespace engine::action;
    // The flash lasts the given frames plus 0.1 seconds of fading at each end.
    _bodyAnim.getLayer().runAction(sequence(tintTo(kHitFadeSeconds, kHitColor), delay(framesToSeconds(frames)),
                                            tintTo(kHitFadeSeconds, engine::kWhite)));
}

// Name plate and bubble

void Obj::createNameText() {
    _nameText = std::make_unique<CommonName>();
    _nameText->setParent(*_layer, LTModelIdx::NAME_IDX);
    _nameText->setData(*_vo);
    // The height is looked up by the record's resId, which must therefore be settled before the
    // plate is made.
    setNameOffY(getModelHeight() + _offY);
}

void Obj::updateName() {
    if (_nameText && _isInScene) _nameText->setData(*_vo);
}

void Obj::setName(std::string_view name) {
    if (_nameText && _isInScene) _nameText->setData(*_vo, name);
}

void Obj::setGuildName(std::string_view guildName, int64_t job) {
    if (_nameText) _nameText->setGuildName(guildName, job);
}

void Obj::setMarryName(const ObjVo* vo) {
    if (_nameText) _nameText->setMarryName(vo);
}

void Obj::setTeQuanImg(int64_t tequan) {
    if (_nameText) _nameText->setTequanIcon(tequan);
}

void Obj::setNameColor(engine::Color color, bool force) {
    if (_nameText && (_isInScene || force)) _nameText->setNameColor(color);
}

void Obj::setNameVis(bool visible) {
    if (_nameText && _isInScene) _nameText->getLayer().setVisible(visible);
}

void Obj::setNameOffX(float x) {
    if (_nameText) _nameText->getLayer().setPositionX(x);
}

void Obj::setNameOffY(float y) {
    if (_nameText) _nameText->getLayer().setPositionY(y);
}

void Obj::addBubble(std::string_view text) {
    removeBubble();
    // layout is virtual and also puts the parts in place again; only its y serves the bubble.
    _bubble = _layer->addChild(engine::make<Bubble>(text, layout().y), LTModelIdx::TOP_IDX);
    _bubbleFrames = Bubble::kLifeFrames;
}

void Obj::removeBubble() {
    if (_bubble) _bubble->removeFromParent();
    _bubble.reset();
}

// Visibility and queries

void Obj::setConceal(bool isConceal) {
    if (std::exchange(_isConceal, isConceal) != isConceal) _bodyAnim.setConceal(isConceal);
}

void Obj::setIsUI(bool isUI) {
    _isUI = isUI;
    _bodyAnim.setIsUI(isUI);
}

bool Obj::isCar() const {
    return _vo->battle_status == BattleStatus::FIRST_CAR || _vo->battle_status == BattleStatus::SECOND_CAR;
}

bool Obj::isMainDoubleSteed() const {
    // A lone rider has seat NONE, so there the mount itself decides; a passenger gets false
    // whatever the mount.
    const int seat = _vo->ride_double_status;
    return seat == DoubleSeat::DRIVER || (seat == DoubleSeat::NONE && isDoubleMount());
}

bool Obj::isDoubleMount() const {
    return _vo->skin_steed != 0 && config::MountData.findSeats(_vo->skin_steed) != nullptr;
}

}  // namespace game
