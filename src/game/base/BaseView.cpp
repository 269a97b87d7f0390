/*
 * Takes a window from closed through loading to open, then back to closed, either at once or after
 * a spell of caching. open() requests the sheets, the last one to arrive calls show(), and show()
 * builds the layout and runs the hooks. close() takes the layout down and leaves the sheets to
 * releaseSheets(), now or on a timer. `_viewStatus` decides what each call may do.
 */
#include "game/base/BaseView.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/ui/ImageView.h"
#include "game/base/ReviewLook.h"
#include "sys/AudioManager.h"
#include "sys/Globals.h"
#include "sys/ModuleManager.h"
#include "util/layout/Layout.h"

namespace game {
void BaseView::open() {
    if (_isRetired) return;
    if (_viewStatus == Status::Close) {
        load();
    } else if (_viewStatus == Status::Caching) {
        // Left running, the timer would call releaseSheets() under the open window and mark it
        // closed.
        removeTimer(_cacheId);
        show();
    }
}

bool BaseView::isShownAsWindow() const {
    const engine::Node* root = getRoot();
    return isOpen() && root && root->getParent() == &sys::LayerManager::instance->getUILayer() && root->isVisible();
}

void BaseView::load() {
    std::vector<std::string> paths = util::Layouts::instance->get(_uiPath).getTextures();
    for (const std::string& extra : _addResList) {
        if (std::ranges::count(paths, extra) == 0) paths.push_back(extra);
    }

    _viewStatus = Status::Loading;
    // Holds the full number before the first request, so that an early arrival cannot reach zero:
    // with three sheets it goes 3, 2, 1, 0, and only the third calls show().
    _loadingCount = paths.size();
    if (paths.empty()) return show();
    for (const std::string& path : paths) {
        _sheets.loadAsset(path, [this](engine::Sheet*) {
            if (--_loadingCount == 0) show();
        });
    }
}

void BaseView::show() {
    // The window that was to host this view may have closed while the sheets were loading.
    if (_layer && !*_layer) return releaseSheets();

    engine::Node& parent = _layer ? **_layer : sys::LayerManager::instance->getUILayer();
    try {
        parent.addChild(buildLayout(), _uiOrder);
    } catch (...) {
        // Puts the status back to Close, so that a later open() can try again instead of finding
        // the view still loading.
        releaseSheets();
        throw;
    }
    _viewStatus = Status::Open;
    sys::ModuleManager::instance->addOpenView(*this);

    if (_needPlaySoundEffect) openViewSound();
    openViewCallBack();
    runOpenCallback();
    if (const auto callback = _loadFinishCallback) callback(*this);
}

void BaseView::setLayer(engine::Node& parent) {
    _layer = parent;
    engine::Node* shown = isOpen() ? getRoot() : nullptr;
    if (shown && shown->getParent() != &parent) parent.addChild(shown->detach(), _uiOrder);
}

void BaseView::close() {
    if (!isLoading() && !isOpen()) return;
    if (_needPlaySoundEffect) closeViewSound();
    if (isLoading()) return releaseSheets();

    // Makes isOpen() false while `_viewStatus` is still Open, so a close() from
    // closeViewCallBack() returns at once and an open() from there does nothing.
    _isCloseLayout = true;
    sys::ModuleManager::instance->removeOpenView(*this);
    if (engine::Node* shown = getRoot()) shown->removeFromParent();
    engine::guarded([this] { closeViewCallBack(); });
    scope().end();
    forgetLayout();
    _isCloseLayout = false;

    if (_cacheTime > 0) {
        _viewStatus = Status::Caching;
        _cacheId = _sheets.addTimer(_cacheTime, [this] { releaseSheets(); });
    } else {
        releaseSheets();
    }
    // Last of all, so that it may open the view again. A view that ends with its owner, at a restart or as the game
    // quits, was not closed by the player, and what the player's close would set off may already be gone.
    if (const auto callback = getCloseCallback(); callback && !_isRetired) callback();
}

void BaseView::clean() {
    close();
    // With a `_cacheTime` above zero close() only starts the timer, and on a view already caching
    // it does nothing, so the sheets go here.
    if (_viewStatus == Status::Caching) releaseSheets();
}

void BaseView::onRetire() {
    // Comes before clean(), so that close() skips the parameter's callback and no hook can open
    // the view again.
    _isRetired = true;
    clean();
    LayoutOwner::onRetire();
}

void BaseView::releaseSheets() {
    _sheets.end();
    _viewStatus = Status::Close;
}

void BaseView::addResource(std::string path) {
    if (std::ranges::count(_addResList, path) == 0) _addResList.push_back(std::move(path));
}

void BaseView::openViewSound() {
    sys::AudioManager::instance->playSoundEffect("jianmian_open", {.throttle = true});
}

void BaseView::closeViewSound() {
    sys::AudioManager::instance->playSoundEffect("jianmian_close", {.throttle = true});
}

void BaseView::tintForReview(std::string_view name) {
    const ReviewLook* look = globals.IS_EXAMINE ? reviewLook() : nullptr;
    if (look) look->tint(node(name));
}

void BaseView::showReviewBackground(std::string_view name) {
    const ReviewLook* look = globals.IS_EXAMINE ? reviewLook() : nullptr;
    if (look) look->background(image(name));
}

}  // namespace game
