// The root of every figure in the scene: a node with a body, a record, a place, a facing, a name plate and a bubble.
//
// A figure is made by `makeFigure` and ends when its owner lets go of it, which may happen inside its own callback. It
// then leaves the scene and stops at once, but stays intact until the end of the frame, so that the rest of the call
// may go on using it. Everyone but the owner keeps a `Handle`.
#pragma once

#include "data/map/GridPos.h"
#include "game/effect/SceneFigure.h"
#include "game/scene/SceneConst.h"
#include "game/scene/livething/anim/AnimContainer.h"
#include "game/scene/livething/vo/ObjVo.h"
#include "sys/Scoped.h"
#include "util/Rect.h"

namespace game {

class CommonName;

using config::GridPos;
using engine::Vec2;

class Obj : public SceneFigure {
public:
    /// Whether a change of position also moves the node, or only follows a node that an action moves.
    enum class NodeMove { Move, Keep };

    /// The second half of construction, for `makeFigure`. An override calls its base first.
    virtual void init();
    /// Once a frame while in the scene.
    virtual void loop(float dt, double ct);

    // Identity and membership

    LivethingType getType() const { return _type; }
    /// For the followers that turn out to be the player's own.
    void setType(LivethingType type) { _type = type; }
    bool isMainRole() const override { return _type == LivethingType::MAIN_ROLE; }
    ObjVo& getVo() const { return *_vo; }
    /// The server's id; zero for followers and NPCs.
    Int64 getRid() const override { return _rid; }
    /// 0 until the figure is registered.
    ObjId getObjId() const { return _objId; }
    void setObjId(ObjId objId);

    virtual void addTo(engine::Node& parent);
    bool isInScene() const override { return _isInScene; }
    /// Whether the figure has ended.
    bool isLeaveScene() const { return _isLeaveScene; }
    /// Carries everything that is drawn of the figure; its origin is at the feet.
    engine::Node& getLayer() const override { return *_layer; }

    // Place and facing

    /// Also writes the position into the record.
    void setPixelPos(Vec2 pos, NodeMove node = NodeMove::Move);
    void setLayerPos(Vec2 pos, NodeMove node = NodeMove::Move);
    /// Puts the figure where its record says.
    virtual void updateVoPos();
    /// In whole pixels.
    Vec2 getPixelPos() const override { return _pixelPos; }
    GridPos getGridPos() const { return _gridPos; }
    /// Where the node is, in whole pixels.
    Vec2 getLayerPixelPos() const;
    Vec2 getWorldPos() const { return _layer->convertToWorldSpace({}); }
    /// The click rectangle, in map pixels.
    util::Rect getRect() const { return {{_pixelPos + _rect.origin, _rect.size}}; }

    /// Sorts the figure among the others by its y, or to the depth given.
    virtual void updateZOrder(std::optional<int> zOrder = {});
    void setLocalZOrder(int zOrder) { _layer->setLocalZOrder(zOrder); }

    /// Shows with the next animation.
    virtual void setDir(AnimDir facing);
    /// Faces along a vector; a zero component keeps that half of the facing.
    void faceAlong(Vec2 direction);
    AnimDir getDir() const { return _dir; }
    /// While locked, the facing does not change.
    void setLockDir(bool isLocked) { _lockDir = isLocked; }

    // Body

    AnimContainer& getBody() { return _bodyAnim; }
    const std::string& getResPath() const { return _resPath; }
    /// Nothing while concealed.
    void playAnim(const ModelKey& key, AnimOptions options = {});
    virtual bool isMainRoleAnim() const { return false; }
    virtual void setFlippedX(bool flipped) { _bodyAnim.setFlippedX(flipped); }
    void setOpacity(int opacity) { _bodyAnim.setOpacity(opacity); }
    void setVisible(bool visible) { _layer->setVisible(visible); }
    /// Places the parts within the node, and returns the point above which a bubble goes.
    virtual Vec2 layout();
    float getModelHeight() const override;

    /// Freezes the body.
    void playStiff(int frames);
    /// Flashes the body red.
    void playExColor(int frames);

    // Name plate and bubble. Without a plate, its operations do nothing.

    /// Refills the plate from the record; only in the scene.
    virtual void updateName();
    /// Refills the plate, with `name` in place of the record's; only in the scene.
    void setName(std::string_view name);
    void setGuildName(std::string_view guildName, int64_t job = 0);
    void setMarryName(const ObjVo* vo);
    void setTeQuanImg(int64_t tequan);
    /// Only in the scene, unless forced.
    virtual void setNameColor(engine::Color color, bool force = false);
    void setNameVis(bool visible);
    void setNameOffX(float x);
    void setNameOffY(float y);
    const CommonName* getNameText() const { return _nameText.get(); }

    void addBubble(std::string_view text);
    void removeBubble();

    // Visibility

    /// A concealed figure is a placeholder that cannot be tapped.
    virtual void setConceal(bool isConceal);
    virtual bool isConceal() const { return _isConceal; }
    /// For a figure that a screen shows and drives.
    void setIsUI(bool isUI);
    bool isUIShow() const { return _isUI; }

    // Queries

    virtual bool isBoss() const { return false; }
    virtual bool isDoubleMon() const { return false; }
    /// The body's radius, in walk cells.
    virtual int getVolume() const { return 0; }
    bool isCar() const;

    /// Whether it shares a mount with another rider.
    bool isDoubleSteed() const { return _vo->ride_double_status > DoubleSeat::NONE; }
    /// Whether it steers a mount that seats two, with a passenger or alone.
    bool isMainDoubleSteed() const;
    bool isOtherDoubleSteed() const { return _vo->ride_double_status == DoubleSeat::PASSENGER; }
    /// Whether its own mount seats two.
    bool isDoubleMount() const;

protected:
    Obj(LivethingType type, ObjVoPtr vo);
    ~Obj() override;

    /// Runs once, when the owner lets go. An override calls its base last.
    virtual void dispose();
    virtual AnimDir defaultDir() const { return AnimDir::LEFT_DOWN; }

    void createBody();
    void createNameText();
    /// A developer's marker.
    void outline(const engine::Rect& area);

    ObjVoPtr _vo;
    std::string _resPath;  ///< The body's sheet.
    float _offX = 0;       ///< Of the body within the node.
    float _offY = 0;
    engine::Rect _rect;  ///< The click rectangle, from the feet.
    int _runTimes = 0;   ///< The figure's own frame counter.
    bool _isMaskInBoss = false;

    // The parts go back to their pools in reverse order, and so before the node that they hang on.
    sys::Pooled<engine::Node> _layer;
    AnimContainer _bodyAnim{AnimType::BODY};
    std::unique_ptr<CommonName> _nameText;

private:
    void onRetire() final;
    void endStiff() { _bodyAnim.resume(); }

    LivethingType _type;
    Int64 _rid;
    ObjId _objId = 0;
    Vec2 _pixelPos;
    GridPos _gridPos;
    AnimDir _dir = AnimDir::LEFT_DOWN;
    engine::Handle<engine::Node> _bubble;
    int _bubbleFrames = 0;  ///< Until it is taken away.
    bool _lockDir = false;
    bool _isChangePos = false;
    bool _isInScene = false;
    bool _isLeaveScene = false;
    bool _isConceal = false;
    bool _isUI = false;
};

template <std::derived_from<Obj> T, class... Args>
engine::Owned<T> makeFigure(Args&&... args) {
    engine::Owned<T> figure = engine::make<T>(std::forward<Args>(args)...);
    static_cast<Obj&>(*figure).init();
    return figure;
}

}  // namespace game
