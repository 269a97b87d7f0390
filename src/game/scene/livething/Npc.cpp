/*
 * Sets up a character that only stands, from its configuration row, and answers taps on it. The
 * constructor fills the record, init builds the body and name from it, and loop repeats the speech
 * bubble at the row's interval.
 */
#include "game/scene/livething/Npc.h"

#include "game/TaskOperations.h"
#include "game/base/JumpRoad.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/state/StateStand.h"
#include "sys/PathDefine.h"
#include "util/ColorTools.h"

namespace game {
namespace {

constexpr int kTaskMarkTitle = 11001;

}  // namespace

Npc::Npc(const std::shared_ptr<NpcVo>& vo)
    : LivethingObj(LivethingType::NPC, vo), _row(config::NpcData.npc.at(vo->_npcId)) {
    // Written through the parameter, whose type NpcVo is more specific than the base class's
    // record.
    vo->resId = _row.cid;
    vo->name = _row.name;
    vo->title = _row.title;
    vo->talkId = _row.talkId;
    vo->deply = _row.deply;
}

void Npc::init() {
    LivethingObj::init();
    setDir(static_cast<AnimDir>(_row.dir));
    _resPath = sys::PathDefine::getNpcPath(_row.cid);
    createBody();
    doStand();
    createNameText();
    setNameColor(util::ColorTools::getC4bColor(util::ColorData::NPC_NAME_COLOR), true);
}

void Npc::initStateMachine() {
    addState<StateStand>(LtStateType::STAND);
}

void Npc::loop(float dt, double ct) {
    LivethingObj::loop(dt, ct);
    if (_row.btime <= 0) return;
    // The counter advances once per loop, so a btime of 5 means 5 times kFramesPerSecond loops
    // between bubbles.
    if (_bubbleRuns / kFramesPerSecond >= _row.btime) {
        _bubbleRuns = 0;
        addBubble(_row.bubble);
    }
    ++_bubbleRuns;
}

void Npc::updateTitle() {
    // An available task replaces the character's own title with the mark.
    checkTitle(TitleSlot::First, TaskRegistration::tasks().getNpcHasTask(_row.id) ? kTaskMarkTitle : _vo->title);
}

void Npc::clickCallBack() {
    if (_row.deply) return Jumps::jumpToView(*_row.deply);
    LivethingCtl::instance->setSelectTar(this);
    // Turns towards the player: an NPC at x 100 faces right when the player is at 300.
    setDir(getPixelPos().x < MainRole::instance->getPixelPos().x ? AnimDir::RIGHT_DOWN : AnimDir::LEFT_DOWN);
    doStand();
}

}  // namespace game
