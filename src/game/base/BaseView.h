// A window. Its controller makes it once and opens and closes it many times; each open loads the layout's sheets, then
// builds the layout on its layer and runs `openViewCallBack`.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/LayoutOwner.h"
#include "sys/LayerManager.h"

namespace game {

namespace View {
/// A jump is about to open another screen; windows that should make way listen for this.
inline constexpr sys::Event<> CLOSE_VIEW;
}  // namespace View

class BaseView : public LayoutOwner {
public:
    enum class Status { Close, Caching, Loading, Open };

    /// Shows the view on a later frame, or at once if it needs no sheets. Does nothing while it is loading or open.
    void open();
    /// While the view is still loading, no hook runs; when the view ends with its owner, the open parameter's close
    /// callback does not.
    void close() override;
    /// Closes the view and gives back the sheets it was caching.
    void clean();

    bool isOpen() const { return _viewStatus == Status::Open && !_isCloseLayout; }
    bool isLoading() const { return _viewStatus == Status::Loading; }
    bool isClose() const { return _viewStatus == Status::Close; }
    /// Whether the player has the view before them as a window: by default, shown on the window layer.
    virtual bool isShownAsWindow() const;

    /// A sheet that the view's code or templates draw from, besides those of its layout.
    void addResource(std::string path);
    /// The parent of the layout's root; the window layer unless told otherwise. A shown view moves there at once.
    void setLayer(engine::Node& parent);
    void setLayer(sys::Layer layer) { setLayer(sys::LayerManager::instance->getLayer(layer)); }
    void setNeedPlaySoundEffect(bool play) { _needPlaySoundEffect = play; }
    /// Runs after every show.
    void setLoadFinishCallBack(std::function<void(BaseView&)> callback) { _loadFinishCallback = std::move(callback); }

    static void openViewSound();
    static void closeViewSound();

protected:
    void onRetire() override;

    /// In store-review mode, tints the layout's `name` with the channel's review colour; else nothing.
    void tintForReview(std::string_view name);
    /// In store-review mode, shows the channel's review background in the layout's image `name`; else nothing.
    void showReviewBackground(std::string_view name);

    /// Drawing order within the layer.
    int _uiOrder = 10;
    /// Milliseconds for which a closed view keeps its sheets.
    double _cacheTime = 0;

private:
    void load();
    void show();
    void releaseSheets();

    Status _viewStatus = Status::Close;
    bool _isCloseLayout = false;
    bool _isRetired = false;
    bool _needPlaySoundEffect = true;
    std::optional<engine::Handle<engine::Node>> _layer;
    std::vector<std::string> _addResList;
    std::function<void(BaseView&)> _loadFinishCallback;
    size_t _loadingCount = 0;
    sys::TimerId _cacheId = 0;
    sys::Scope _sheets;  // outlasts the view's own scope by the caching time
};

template <class Param>
using ViewWith = WithParam<BaseView, Param>;

}  // namespace game
