/*
 * Drives the loading bar from a repeating 50 ms timer and hands the scene over when the bar is
 * full. Opening resets the counter and starts the timer. The loop first raises the counter by
 * itself, then takes it from LoadingCtrl's load state, and at 100 asks LoadingCtrl to close the
 * view. Closing lets the role in, or announces the entry without one, before the picture goes back
 * to its pool.
 */
#include "game/login/LoadingView.h"

#include "data/cfg/Lang.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "game/examine/ExamineCtrl.h"
#include "game/guide/GuideCtrl.h"
#include "game/login/LoadingCtrl.h"
#include "game/login/LoginTexts.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/MainRole.h"
#include "sys/Globals.h"
#include "sys/PathDefine.h"
#include "sys/PoolManager.h"

namespace game {
namespace {

constexpr double kTickMs = 50;
constexpr int kPercentPerTick = 5;
constexpr int kTimedPercent = 90;
constexpr int kFullPercent = 100;
constexpr int kLeastReviewKb = 100;
constexpr int kMostReviewKb = 300;

// False both for a missing role and for a dead one, so letRoleIn has to look at the instance again
// to tell them apart.
bool hasLivingRole() {
    return MainRole::instance && !MainRole::instance->isDead();
}

int percentOf(const LoadState& load) {
    if (load.finished) return kFullPercent;
    // Multiplying before dividing keeps the integer fraction: 2 of 4 sheets give 90 + 10 * 2 / 4 =
    // 95. An empty list would divide by zero without the max.
    return kTimedPercent + (kFullPercent - kTimedPercent) * load.done / std::max(load.total, 1);
}

std::string description() {
    if (!globals.IS_EXAMINE) return config::lang[LoginTexts::kLoadingDescription];
    return fmt::format("切換場景中，等待過程下載量為{}KB",
                       engine::Random::instance->between(kLeastReviewKb, kMostReviewKb));
}

}  // namespace

void LoadingView::init() {
    _uiPath = "src/data/ui/login/LoadingUI";
    setLayer(sys::Layer::LOAD);
    setNeedPlaySoundEffect(false);
}

void LoadingView::openViewCallBack() {
    showPicture();
    _times = 0;
    addTimer(kTickMs, &LoadingView::loop, sys::kRepeat);
    SceneCtl::instance->setSceneShow(true);
    setText("desc", description());
    for (const char* name : {"bar", "barBg", "proText"}) setVisible(name, !globals.IS_EXAMINE);
}

void LoadingView::showPicture() {
    engine::Node& holder = node("picNode");
    if (const auto path = globals.IS_EXAMINE ? ExamineCtrl::instance->getLoadingBg() : std::nullopt) {
        auto& picture = holder.add<engine::ImageView>();
        picture.loadTexture(*path);
        return picture.setAnchorPoint({0, 0});
    }

    sys::CSpriteManager& sheets = *sys::CSpriteManager::instance;
    _pic = holder.addChild(sys::PoolManager::instance->imagePool.create());
    _pic->loadImg(sys::PathDefine::getLoadingBgPath(sheets.getLoadingBg()));
    // Runs after the path has been read, so a newly drawn background cannot change the picture
    // already loaded.
    sheets.randomLoadingBg();
}

void LoadingView::showProgress() {
    get<engine::LoadingBar>("bar").setPercent(static_cast<float>(_times));
    setText("proText", fmt::format("{}%", _times));
}

void LoadingView::loop() {
    // Tested before the counter moves, so a full bar stays on screen for one tick before the view
    // closes.
    if (_times >= kFullPercent) {
        LoadingCtrl::instance->closeView();
        if (GuideCtrl::instance->isCreateRole()) announceNewRole();
    } else if (_times > kTimedPercent) {
        _times = percentOf(LoadingCtrl::instance->loadState());
        showProgress();
    } else {
        // Shown before it is raised: the ticks display 0, 5, ... 90, and the last of them leaves
        // 95, which sends the next tick to the load state.
        showProgress();
        _times += kPercentPerTick;
    }
}

void LoadingView::waitForNextLoad() {
    // A counter at 95 or 100 falls back to 90, so the next ticks read the new load instead of
    // closing on the old one. A counter at 40 stays there.
    _times = std::min(_times, kTimedPercent);
}

void LoadingView::closeView() {
    engine::guarded([this] { letRoleIn(); });
    sys::PoolManager::instance->imagePool.free(_pic);
    close();
}

void LoadingView::letRoleIn() const {
    if (hasLivingRole() && getParam().playEnter) return MainRole::instance->doEnter();

    // No landing will unlock the scene.
    SceneCtl::instance->unLock();
    // A living role that does not drop in is marked as entered here. A dead or missing one only
    // gets the event below.
    if (hasLivingRole()) {
        MainRole::instance->setEnterScene(true);
        return SceneCtl::instance->announceEntry();
    }
    if (!MainRole::instance) engine::logWarning("未创建角色完成则关闭加载页......有可能其他报错导致角色创建失败···");
    sys::fire(SceneEvent::ENTER_SCENE, SceneCtl::instance->isFirstEnterScene());
}

/// The tutorial starts at once for a new role, without waiting for the landing.
void LoadingView::announceNewRole() const {
    if (hasLivingRole() && getParam().playEnter) SceneCtl::instance->setLock();
    if (MainRole::instance) MainRole::instance->setEnterScene(true);
    SceneCtl::instance->announceEntry();
}

}  // namespace game
