// One animated picture: a pooled sprite that plays frames of one sheet, which it loads and holds while it shows them.
#pragma once

#include "engine/render/Animation.h"
#include "engine/scene/Sprite.h"
#include "game/effect/AnimRequest.h"
#include "sys/CSpriteManager.h"
#include "sys/Pooled.h"

namespace config {
struct ModelRow;
}

namespace game {

class AnimBase : public engine::Object {
public:
    /// `isUI` tells that it is shown in a screen. With `noCache`, a sheet goes as soon as it is released.
    explicit AnimBase(bool isUI = false, bool noCache = false) : _isUI(isUI), _noCache(noCache) {}

    /// Plays a row of the model table, from the frame in which the sheet is handed over.
    void playAnim(std::string_view path, const ModelKey& key, AnimOptions options = {});
    /// Plays frames of a sheet; at once when it is loaded. The row of `effectId`, if any, gives the offset.
    void playEff(std::string_view path, int effectId, FrameRange frames, AnimOptions options = {});
    /// Runs each time an animation has started after a load.
    void setLoadComCallBack(std::function<void()> callback) { _loadComCallBack = std::move(callback); }
    /// Gives the present animation another end callback. When it has ended already, that runs in the next frame.
    void setEndCallback(std::function<void()> callback);

    void rePlay();
    void pause() { _anim->pauseActions(); }
    void resume() { _anim->resumeActions(); }
    void stopAnim();
    /// While concealed it shows the placeholder and holds no sheet, and what does not loop ends at once.
    void setConceal(bool isConceal);
    void showDefault();
    /// Seconds that a sheet stays loaded after this animation has let go of it.
    double getCacheType(std::optional<bool> roleCache) const;

    /// The sprite is seen through the camera of its parent.
    void addTo(engine::Node& parent, int zOrder = 0) { _anim.addTo(parent, zOrder); }
    void removeTo() { _anim.takeBack(); }
    void setIsUI(bool isUI) { _isUI = isUI; }
    /// Mirrors the art together with its offset.
    void setFlippedX(bool flipped);
    bool isFlippedX() const { return _anim->isFlippedX(); }

    /// For its place, anchor, scale, opacity and actions.
    engine::Sprite& getAnim() const { return *_anim; }
    const engine::SpriteFrame& getCurFrame() const { return _anim->getSpriteFrame(); }
    /// How far its row raises the art.
    float getAnimOffY() const { return _offset ? _offset->y : 0; }

    /// Stops for good and releases the sheet. Letting go of an owned animation does the same.
    void dispose();

private:
    void onRetire() override { dispose(); }

    void begin(std::string_view path, AnimOptions options);
    void requestSheet();
    void loadCom();
    void setCfgVal();
    void placeSprite();
    void runAnim();
    void endAfter(double seconds);
    void onEnd();

    sys::Pooled<engine::Sprite> _anim;
    sys::SheetRequest _sheet;
    std::string _path;
    ModelKey _keyName;
    const config::ModelRow* _model = nullptr;
    std::optional<int> _effectId;  ///< Set while the request is a range of frames.
    AnimOptions _options;
    engine::Animation _animate;
    std::function<void()> _loadComCallBack;
    std::optional<engine::Vec2> _offset;
    bool _isUI;
    bool _noCache;
    bool _hasEnded = false;
    bool _isConceal = false;
    bool _isDispose = false;
};

}  // namespace game
