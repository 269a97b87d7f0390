// The face picker over the chat window: the faces of one group, fifteen a page, with a dot a page. A tap on a face
// hands its id to the opener's callback; a tap outside the picker closes it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "game/base/BaseView.h"
#include "game/effect/AnimBase.h"

namespace engine {
class CheckBox;
class PageView;
}  // namespace engine

namespace game {

struct FacePickParam {
    std::function<void(int faceId)> callback;
};

/// Where the face that comes `order`-th in its group (from 1) stands: its page (from 1), and its bottom-left corner in
/// a page of `pageSize`. Three rows of five faces a page, from the top left.
struct FaceCell {
    int page = 1;
    engine::Vec2 corner;
};
FaceCell faceCellOf(int order, engine::Vec2 pageSize);
/// The x of the centre of page dot `page` (from 1) of `pages`.
float facePageDotX(int page, int pages);

class ChatFaceIconView final : public ViewWith<FacePickParam> {
public:
    void init() override;

    int getGroup() const { return _group; }
    int getCurPage() const { return _curPage; }
    int getPageCount() const;

private:
    struct Face {
        int id = 0;
        int page = 1;
        engine::Owned<AnimBase> anim;
    };

    void openViewCallBack() override;
    void closeViewCallBack() override;
    void tabChange(engine::Widget* sender);
    void createFaceIcon();
    void clearFaces();
    void changePage(engine::Widget& sender, engine::WidgetEvent event);
    void markDot(int page, bool marked);
    bool onTouchBegan(engine::Vec2 point);
    void onTouchEnded(engine::Vec2 point);
    void selectIcon();
    const Face* faceAt(engine::Vec2 point) const;
    engine::Rect boxOf(const Face& face) const;

    int _group = 1;
    int _curPage = 1;
    std::vector<Face> _faces;
    std::vector<engine::Handle<engine::CheckBox>> _dots;
    std::optional<int> _selected;
    engine::Vec2 _pressPoint;
};

}  // namespace game
