/*
 * Lets the player pick a sex and a name and sends both to the server. chooseSex is the centre: it
 * stores the choice, switches the buttons, asks for a random name and redraws the figure. Names
 * come back as an event and replace what the field holds. In examine mode the background changes,
 * and one layout also moves the controls and the figure.
 */
#include "game/login/CreateRoleView.h"

#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/TextField.h"
#include "game/base/GameState.h"
#include "game/base/Notices.h"
#include "game/examine/ExamineCtrl.h"
#include "game/guide/GuideCtrl.h"
#include "game/login/LoginCtrl.h"
#include "game/login/LoginEvent.h"
#include "game/login/LoginRules.h"
#include "sys/Globals.h"
#include "util/Sex.h"

namespace game {
namespace {

using engine::TextField;

/// The review layout that puts the figure at the right and the controls at the left.
constexpr int kMirroredLayout = 2;
// Applied to the nodes of both sex buttons.
constexpr float kMirroredButtonScale = 1.3f;
constexpr int kOpaque = 255;

}  // namespace

void CreateRoleView::init() {
    _uiPath = "src/data/ui/login/CreateRoleUI";
    setNeedPlaySoundEffect(false);
    on("onClickWomanBtn", [this] { chooseSex(WOMAN); });
    on("onClickManBtn", [this] { chooseSex(MAN); });
    on("onClickRandomBtn", &CreateRoleView::onClickRandomBtn);
    on("onClickCreateRoleBtn", &CreateRoleView::onClickCreateRoleBtn);
    on("onClickReturnBtn", [] { GameState::instance->changeState(GameState::State::SELECT_SERVER); });
}

void CreateRoleView::openViewCallBack() {
    // The offset is reset and the layout applied before a sex is chosen, because choosing draws
    // the figure at that offset.
    _figureOffset = {};
    if (globals.IS_EXAMINE) useReviewLayout();
    chooseSex(engine::Random::instance->between(WOMAN, MAN));
    listen(LoginEvent::RANDOM_NAME, [this](const std::string& name) { setRoleName(name); });
}

void CreateRoleView::useReviewLayout() {
    ExamineCtrl::instance->exChangeBg(image("bg"), kOpaque);
    // The background is exchanged for every layout; only the mirrored one goes on to move things.
    if (ExamineCtrl::instance->getCreateRoleLayer() != kMirroredLayout) return;

    _figureOffset = {300, 0};
    node("nameNode").setPosition(-600, 0);
    node("womanNode").setPosition(220, -100);
    node("manNode").setPosition(50, -30);
    for (const char* name : {"womanNode", "manNode"}) node(name).setScale(kMirroredButtonScale);
    setVisible("descImg", false);
}

// The first choice at opening and both buttons come through here. Pressing the sex that is already
// chosen also asks for a new name, which overwrites a typed one.
void CreateRoleView::chooseSex(int sex) {
    _selecdSex = sex;
    setVisible("womanSelectedBtn", sex == WOMAN);
    setVisible("womanNormalBtn", sex != WOMAN);
    setVisible("manSelectedBtn", sex == MAN);
    setVisible("manNormalBtn", sex != MAN);
    LoginCtrl::instance->onReqRandomName(sex);
    showAnimations(sex);
}

void CreateRoleView::showAnimations(int sex) {
    // The previous figure and its effects go first, or each choice would pile three more skeletons
    // on the node.
    node("animationNode").removeAllChildren();
    addAnimation("createRoleDown", "effect_001_down");
    // The figure is added between the two effects, and it alone takes the offset.
    addAnimation(sex == MAN ? "createRoleNan" : "createRoleNv", sex == MAN ? "nan" : "nv", _figureOffset);
    addAnimation("createRoleUp", "effect_001_up");
}

void CreateRoleView::addAnimation(std::string_view folder, std::string_view name, engine::Vec2 position) {
    // Folder "createRoleNan" with name "nan" gives res/spine/createRoleNan/nan.json and nan.atlas;
    // the animation inside must bear the same name.
    const std::string path = fmt::format("res/spine/{}/{}", folder, name);
    auto& skeleton = node("animationNode").add<engine::SkeletonAnimation>(path + ".json", path + ".atlas");
    skeleton.setName(std::string(name));
    skeleton.setPosition(position);
    skeleton.setAnimation(name);
}

void CreateRoleView::onClickRandomBtn() {
    LoginCtrl::instance->onReqRandomName(_selecdSex);
}

void CreateRoleView::onClickCreateRoleBtn() {
    // The name is checked and sent without its surrounding blanks.
    const std::string name(engine::trim(get<TextField>("nameInput").getString()));
    if (const auto fault = findRoleNameFault(name)) return showMessage(*fault);
    // Set before the request goes out, so that the guide already knows of the new role when the
    // answer comes.
    GuideCtrl::instance->setCreateRole(true);
    LoginCtrl::instance->onReqCreateRole(name, _selecdSex);
}

}  // namespace game
