/*
 * Plays the queued pop-ups one after another. showFrame claims _isShowing and, after a short gap,
 * startFirst takes the front record and shows it in the way that its model asks for. The
 * countdown, a touch or a button leads to closePopUp, which either completes the record at once or
 * sends the icon flying to its button and completes it on landing. complete and endUnshown both
 * give up the claim and call showFrame for the next record, so each path has to end in one of them
 * or the queue stands still.
 */
#include "game/funcOpen/FuncOpenView.h"

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "data/cfg/SkillData.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "game/base/FuncOpenEvent.h"
#include "game/base/Hud.h"
#include "game/common/ShowTemplate.h"
#include "game/conceal/ConcealFlags.h"
#include "game/effect/AnimBase.h"
#include "game/effect/EffectCtl.h"
#include "game/fight/FightCtrl.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/funcOpen/FuncOpenTexts.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/RichTextEx.h"
#include "util/tools/RedPoint.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

using config::FunOpenData;
using Model = FuncOpenRecord::Model;

// The role dismounts when this function's pop-up starts and mounts when it completes.
constexpr std::string_view kSteedAtom = "fun_open_steed";
// Every skill icon flies to the button of this function, whichever skill it shows.
constexpr std::string_view kSkillAtom = "fun_open_skill";

// Frames between claiming the screen and starting the next record.
constexpr int kGapFrames = 4;
constexpr int kCountdownSeconds = 5;
constexpr int kGlowEffect = 30021;

constexpr float kHeldScale = 1.3f;
constexpr float kLandedIconScale = 0.6f;
// Scaling and flight start together, so an icon has its final size 0.2 seconds before it lands.
constexpr double kScaleSeconds = 0.6;
constexpr double kFlightSeconds = 0.8;
constexpr double kIconDelaySeconds = 0.2;
constexpr engine::Vec2 kSkillIconPosition{-120, 0};

/// The node's point at `anchor` stays where it is on the screen while the node moves into `parent`.
void moveKeepingPlace(engine::Node& node, engine::Node& parent, engine::Vec2 anchor) {
    const engine::Size size = node.getContentSize();
    // Has to be read before the node is detached, since it depends on the old parent. For a node
    // of 100 by 80 and an anchor of (0.5, 0.5) it is the local point (50, 40).
    const engine::Vec2 onScreen = node.convertToWorldSpace({size.width * anchor.x, size.height * anchor.y});
    engine::Owned<engine::Node> moved = node.detach();
    // With nothing to hand over, the node keeps its anchor and its place.
    if (!moved) return;
    node.setAnchorPoint(anchor);
    parent.addChild(std::move(moved));
    node.setPosition(parent.convertToNodeSpace(onScreen));
}

// Only widgets can be enabled or disabled; any other node is left alone.
void setPressable(engine::Node& node, bool pressable) {
    if (auto* widget = dynamic_cast<engine::Widget*>(&node)) widget->setEnabled(pressable);
}

// GuideLev itself still counts. Without a main role the answer is no.
bool isTutorialLevel() {
    return MainRoleVo::instance && MainRoleVo::instance->role_lev <= GuideLev;
}

}  // namespace

FuncOpenView::FuncOpenView() = default;
FuncOpenView::~FuncOpenView() = default;

void FuncOpenView::init() {
    _uiPath = "src/data/ui/funcOpen/FuncOpenUI";
    setLayer(sys::Layer::MSG);
    setNeedPlaySoundEffect(false);
    addResource("res/newui/skill.csprite");
    addResource("res/newui/icon.csprite");

    on("blockTouch", &FuncOpenView::blockTouch);
    on("receiveButtonOnClick", &FuncOpenView::receiveButtonOnClick);
    on("dressButtonOnClick", &FuncOpenView::dressButtonOnClick);
    on("noDressButtonOnClick", &FuncOpenView::noDressButtonOnClick);
    on("checkButtonOnClick", &FuncOpenView::checkButtonOnClick);
}

// Starts what was queued while the layer was closed, provided that the main screen is there.
void FuncOpenView::openViewCallBack() {
    if (Hud::isOpen()) showFrame();
}

void FuncOpenView::closeViewCallBack() {
    // A pop-up cut short must not leave the tasks held.
    if (_current && _holdsTasks) releaseTasks();
    // Closing the layer also drops the records that still wait, and no FUNC_OPEN is fired for
    // them.
    _queue.clear();
    _isShowing = false;
    _current.reset();
    _shownNodes.clear();
    _shown = {};
    _home.reset();
    _anim.reset();
    _figure.reset();
    _richText = {};
    _centreEffect.reset();
    _leftEffect.reset();
    _rightEffect.reset();
}

void FuncOpenView::addToList(FuncOpenRecord record) {
    _queue.push_back(std::move(record));
    if (Hud::isOpen()) showFrame();
}

void FuncOpenView::showFrame() {
    if (_queue.empty() || _isShowing) return;
    // Claimed before the gap, not after it. When one level queues three records, the first call
    // schedules startFirst and the other two return above; the later records follow as each one
    // ends.
    _isShowing = true;
    addFrame(kGapFrames, &FuncOpenView::startFirst);
}

void FuncOpenView::startFirst() {
    // Whatever waits goes on once the layer is open again.
    if (!isOpen() || _queue.empty()) {
        _isShowing = false;
        return;
    }
    FuncOpenRecord record = std::move(_queue.front());
    _queue.pop_front();
    start(std::move(record));
}

void FuncOpenView::start(FuncOpenRecord record) {
    _current = std::move(record);
    _shown = {};
    _shownNodes.clear();
    if (_current->model == Model::kNothing) {
        // There is nothing to show and nothing to press, so it ends at once, as one that has been seen.
        addFrame(1, &FuncOpenView::complete);
        return;
    }
    if (!showModel()) {
        // Ends a frame later, and _isShowing stays set until then, so no other record can start in
        // between.
        addFrame(1, &FuncOpenView::endUnshown);
        return;
    }
    setVisible("block", true);
    // At tutorial levels the guide's tasks stop while a pop-up is up. _holdsTasks remembers that
    // this view stopped them, so that complete or closeViewCallBack lets them go on.
    if (isTutorialLevel()) {
        concealFlags.FullViewOpen = true;
        _holdsTasks = true;
        GuideCtrl::instance->setStopTask(true);
    }
    if (_current->atom == kSteedAtom) FightCtrl::instance->rideHorse(RideMode::DISMOUNT);
}

// True means that the pop-up is up and will end through closePopUp. False means that nothing waits
// for the player, and start ends the record through endUnshown.
bool FuncOpenView::showModel() {
    switch (_current->model) {
        case Model::kButtonAtOnce: return showButtonAtOnce();
        case Model::kButton: return showButton();
        case Model::kSkill: return showSkill();
        case Model::kLine: return showLine();
        case Model::kFashion: return showFashion();
        case Model::kTotem: return showTotem();
        case Model::kTab: return showTab();
        case Model::kTitle: return showTitle();
        case Model::kBeauty: return showBeauty();
        case Model::kActivity: return showActivityIcon();
        default: engine::logWarning("功能开放的展示方式 {} 不存在", _current->model); return false;
    }
}

// Unlike complete, fires no FUNC_OPEN and leaves the mount alone.
void FuncOpenView::endUnshown() {
    _current.reset();
    _isShowing = false;
    showFrame();
}

// Remembers the node, so that closePopUp hides exactly what this pop-up has shown.
void FuncOpenView::reveal(std::string_view name) {
    engine::Node& shown = node(name);
    shown.setVisible(true);
    _shownNodes.emplace_back(shown);
}

// The icon pop-ups

bool FuncOpenView::showButtonAtOnce() {
    // The button just appears, without a pop-up, so this returns false even when it succeeds. The
    // atom is replaced first, because the advancement lines share one button.
    _current->atom = FuncOpenConfig::buttonAtomOf(_current->atom);
    if (_current->atom.empty()) return false;
    if (const config::FunctionButton* row = FunOpenData.DATA7.find(_current->atom)) {
        const FuncButtonRow button{_current->atom, row->type, row->pos};
        if (engine::Node* made = Hud::addFunOpenButton(button, false)) made->setVisible(true);
    } else {
        engine::logWarning("功能入口不存在···{}", _current->atom);
    }
    return false;
}

bool FuncOpenView::showButton() {
    _current->atom = FuncOpenConfig::buttonAtomOf(_current->atom);
    const config::FunctionButton* row = FunOpenData.DATA7.find(_current->atom);
    if (!FuncOpenConfig::find(_current->atom) || !row) {
        engine::logWarning("功能入口不存在···{}", _current->atom);
        return false;
    }
    engine::Node* button = Hud::addFunOpenButton({_current->atom, row->type, row->pos}, true);
    // A button that is already visible is no news, so it is left where it is.
    if (!button || button->isVisible()) return false;
    reveal("funcOpenNode");
    reveal("functionsNode");
    hold(*button);
    startCountdown(node("functionsNode"));
    return true;
}

bool FuncOpenView::showActivityIcon() {
    // The icon is found by the target, but closing looks for the button by this atom.
    _current->atom = FuncOpenConfig::buttonAtomOf(_current->atom);
    engine::Node* icon = _current->target.isNumber() ? Hud::getActBtn(_current->target.asInt()) : nullptr;
    if (!icon) return false;
    reveal("funcOpenNode");
    reveal("functionsNode");
    hold(*icon);
    startCountdown(node("functionsNode"));
    return true;
}

bool FuncOpenView::showSkill() {
    const config::SkillRow* skill =
        _current->target.isNumber() ? config::SkillData.skill.find(_current->target.asInt()) : nullptr;
    if (!skill) {
        engine::logWarning("功能开放的技能 {} 不存在", _current->target.toLiteral().value_or(""));
        return false;
    }
    reveal("funcOpenNode");
    reveal("skillNode");
    // One frame name serves two sheets: skill 7 takes "skill_7.png" from funcOpen.csprite for its
    // name and from skill.csprite for its icon.
    const std::string frame = fmt::format("skill_{}.png", skill->id);
    _richText = util::Tools::ConvertTextToRichText(text("skillInfoText"), _current->desc).richText;
    get<engine::Sprite>("skillName").loadCSprite("res/newui/funcOpen.csprite", frame);
    // The negative order draws the icon behind the children of skillNode that have order 0 or
    // more.
    auto& icon = node("skillNode").addChild(engine::make<engine::Sprite>("res/newui/skill.csprite", frame), -1);
    icon.setPosition(kSkillIconPosition);
    _shown = icon;
    startCountdown(icon);
    return true;
}

// The target text has two uses: "bag" would load "bag.png" here, and on closing it is the key into
// DATA4 that finds the button to fly to.
bool FuncOpenView::showTab() {
    if (!_current->target.isText()) return false;
    reveal("funcOpenNode");
    reveal("functionsNode");
    auto& icon =
        node("functionsNode").add<engine::Sprite>("res/newui/icon.csprite", _current->target.asText() + ".png");
    icon.setScale(kHeldScale);
    _shown = icon;
    startCountdown(icon);
    return true;
}

// Borrows the real button from the main screen. Parent, position, scale and anchor are noted
// before anything moves, since flyHeld has to put them back.
void FuncOpenView::hold(engine::Node& button) {
    _home = Home{button.getParent(), button.getPosition(), button.getScale(), button.getAnchorPoint()};
    util::Tools::addRedPoint(button, false);
    button.attach(util::HomePosition{button.getPosition()});
    engine::Node& holder = node("functionsNode");
    moveKeepingPlace(button, holder, engine::kAnchorCenter);
    // An action still running would go on moving or scaling the button while it is held.
    button.stopAllActions();
    button.setPosition({});
    button.setScale(kHeldScale);
    button.setVisible(true);
    // Pressable again only when it lands; until then a press would open the function from inside
    // its pop-up.
    setPressable(button, false);
    _shown = button;
}

// The icon must already have a parent, because the glow is added there, one order below it and so
// behind it. The text counts down from 5 and is not redrawn at 0, where the pop-up closes by
// itself.
void FuncOpenView::startCountdown(engine::Node& icon) {
    const auto draw = [this](int64_t left) {
        if (left > 0) setText("clickText", config::lang.format(FuncOpenTexts::kCountdown, left));
    };
    _countdown.fromSeconds(kCountdownSeconds, draw, [this] { closePopUp(); });
    setVisible("rotationBg", false);
    engine::Node& holder = *icon.getParent();
    _centreEffect = EffectCtl::playUiEff(kGlowEffect, holder, icon.getPosition(), icon.getLocalZOrder() - 1);
}

void FuncOpenView::blockTouch(engine::Widget&, engine::TouchPhase phase) {
    // Only icon pop-ups close on a touch anywhere. Looks do not reveal funcOpenNode and wait for
    // their buttons.
    if (phase == engine::TouchPhase::BEGAN && node("funcOpenNode").isVisible()) closePopUp();
}

// The end of a pop-up

void FuncOpenView::closePopUp() {
    // Stopped first, so that the countdown cannot close the pop-up a second time after a touch has
    // done so.
    _countdown.stop();
    if (!_current) return;
    setVisible("block", false);
    for (const engine::Handle<engine::Node>& shown : _shownNodes) {
        if (shown) shown->setVisible(false);
    }
    _shownNodes.clear();
    // A copy, because runCloseStep may complete the record at once, and complete empties _shown.
    const engine::Handle<engine::Node> shown = _shown;
    _isFlying = false;
    runCloseStep();
    // A flight takes the shown object over; anything else goes with the pop-up.
    if (shown && !_isFlying) shown->removeFromParent();
    // complete may have claimed the next record by now, but that one starts only after the gap, so
    // what is cleared here still belongs to this pop-up.
    if (_richText) _richText->removeFromParent();
    _richText = {};
    _anim.reset();
    _figure.reset();
    _centreEffect.reset();
    _leftEffect.reset();
    _rightEffect.reset();
}

// The main screen is unfolded before the button is looked up, so that the flight aims at the place
// where the button then stands. Models without an icon complete at once.
void FuncOpenView::runCloseStep() {
    switch (_current->model) {
        case Model::kButton: unfoldHud(); return flyHeld(FuncOpenConfig::findButton(_current->atom));
        case Model::kActivity: return flyHeld(FuncOpenConfig::findButton(_current->atom));
        case Model::kSkill: unfoldHud(); return flyIcon(FuncOpenConfig::findButton(kSkillAtom, true), true);
        case Model::kTab: {
            unfoldHud();
            const config::TabRow* tab = FunOpenData.DATA4.find(_current->target.asText());
            // A tab without a row gives no target, and flyIcon then removes the icon and
            // completes.
            return flyIcon(tab ? FuncOpenConfig::findButton(tab->atom) : nullptr, false);
        }
        default: return complete();
    }
}

void FuncOpenView::unfoldHud() const {
    Hud::unfoldButtons();
}

void FuncOpenView::flyHeld(engine::Node* target) {
    engine::Node* button = _shown.get();
    if (!button || !_home) return complete();
    // Copied, since the landing needs it after _home may have been reset.
    const Home home = *_home;
    // The lookup can find the very button that is being held. It then flies back to its noted
    // place instead of to itself.
    if (target == button) target = nullptr;
    engine::Node* parent = target ? target->getParent() : home.parent.get();
    if (!parent) {
        // Its row has gone meanwhile, and the button with it.
        button->removeFromParent();
        return complete();
    }
    // Gives the button its old anchor back without a visible jump, so that the noted position
    // means the same point again.
    moveKeepingPlace(*button, *parent, home.anchor);
    const engine::Vec2 destination = target ? target->getPosition() : home.position;
    const auto land = guard([this, button = engine::Handle<engine::Node>(*button), home] {
        if (button) {
            // The flight may have ended at another button, in that button's parent. The held one
            // then goes back into its own row before its position is set, because the position
            // counts from that row.
            if (home.parent && button->getParent() != home.parent.get()) {
                if (engine::Owned<engine::Node> moved = button->detach()) home.parent->addChild(std::move(moved));
            }
            button->setPosition(home.position);
            button->setScale(home.scale);
            // Undoes what hold has set: the button can be pressed again and its attached position
            // is emptied.
            setPressable(*button, true);
            button->attach(util::HomePosition{});
        }
        complete();
    });
    _isFlying = true;
    using namespace engine::action;
    button->runAction(
        sequence(parallel(scaleTo(kScaleSeconds, home.scale), moveTo(kFlightSeconds, destination)), call(land)));
}

// For icons made only for the pop-up. They are pictures and not buttons, so they are removed on
// landing, or at once when there is nowhere to fly to.
void FuncOpenView::flyIcon(engine::Node* target, bool shrinks) {
    engine::Node* icon = _shown.get();
    if (!icon || !target || !target->getParent()) {
        if (icon) icon->removeFromParent();
        return complete();
    }
    moveKeepingPlace(*icon, *target->getParent(), icon->getAnchorPoint());
    const auto land = guard([this, icon = engine::Handle<engine::Node>(*icon)] {
        if (icon) icon->removeFromParent();
        complete();
    });
    using namespace engine::action;
    engine::ActionPtr flight = moveTo(kFlightSeconds, target->getPosition());
    if (shrinks) flight = parallel(scaleTo(kScaleSeconds, kLandedIconScale), std::move(flight));
    _isFlying = true;
    // The delay of 0.2 and the flight of 0.8 seconds make the record complete one second after
    // closing.
    icon->runAction(sequence(delay(kIconDelaySeconds), std::move(flight), call(land)));
}

void FuncOpenView::releaseTasks() {
    concealFlags.FullViewOpen = false;
    _holdsTasks = false;
    if (GuideCtrl::instance) GuideCtrl::instance->setStopTask(false);
}

void FuncOpenView::complete() {
    // A record completes once; a later call finds none and does nothing.
    if (!_current) return;
    const FuncOpenRecord record = std::move(*_current);
    if (record.atom == kSteedAtom) FightCtrl::instance->rideHorse(RideMode::MOUNT);
    if (record.model != Model::kButtonAtOnce && concealFlags.FullViewOpen) releaseTasks();
    _holdsTasks = false;
    // Emptied before the event goes out, while _isShowing is still set. A listener that queues
    // another record thus only adds to the queue, and the showFrame at the end starts it.
    _current.reset();
    // A record without an id, such as one from FuncOpenCtrl::showcase, ends without the event.
    if (record.id) sys::fire(FuncOpenEvent::FUNC_OPEN, *record.id);
    _shown = {};
    _home.reset();
    _isShowing = false;
    showFrame();
}

}  // namespace game
