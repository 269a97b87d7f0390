/*
 * Lays the animated faces of one group out on pages of 5 by 3 and turns a touch into the id of a
 * face. Each tab change clears the old animations and dots and builds the pages anew. Touches are
 * matched by hand against the boxes of the faces on `_curPage`, which therefore has to follow the
 * page view. A pick takes both halves of a touch: the press notes a face in `_selected`, and the
 * release confirms it and calls the callback given on opening.
 */
#include "game/chat/ChatFaceIconView.h"

#include <cmath>

#include "data/cfg/ChatData.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/PageView.h"
#include "game/effect/AnimBase.h"

namespace game {
namespace {

constexpr std::string_view kFaceSheet = "res/newui/faceIcon.csprite";
constexpr std::string_view kChatFaceIconViewChatSheet = "res/newui/chat.csprite";
constexpr int kColumns = 5;
constexpr int kRows = 3;
constexpr int kFacesPerPage = kColumns * kRows;
constexpr float kCell = 70;
constexpr float kDotStep = 30;
constexpr float kDotCentre = 260;
constexpr float kDotY = 30;
/// A press that moves further than this before it ends is a swipe of the pages, not a pick.
constexpr float kSwipeSlop = 30;
constexpr float kPercent = 100;

}  // namespace

// `order` counts from 1 and fills a page row by row from the top left; y grows upward, so the
// corner is the cell's lower left. On a page of 370 by 210, order 17 gives page 2, place 2, row 0
// and column 1; the margin is 10 and the corner (80, 140).
FaceCell faceCellOf(int order, engine::Vec2 pageSize) {
    const int page = (order - 1) / kFacesPerPage + 1;
    const int place = order - kFacesPerPage * (page - 1);
    const int row = (place - 1) / kColumns;
    const int column = place - 1 - kColumns * row;
    const float margin = (pageSize.x - kColumns * kCell) / 2;
    return {page, {margin + kCell * column, pageSize.y - kCell * (row + 1)}};
}

float facePageDotX(int page, int pages) {
    // Three pages put their dots at 215, 245 and 275; each further page moves the first dot 15 to
    // the left.
    return kDotCentre - kDotStep * pages / 2 + kDotStep * (page - 1);
}

void ChatFaceIconView::init() {
    _uiPath = "src/data/ui/chat/ChatFaceIconUI";
    setLayer(sys::Layer::CHAT);
    addResource(std::string(kFaceSheet));
    on("closeFrame", [this] { close(); });
    on("tabChange", [this](engine::Widget& sender) { tabChange(&sender); });
    on("changePage", &ChatFaceIconView::changePage);
}

int ChatFaceIconView::getPageCount() const {
    return static_cast<int>(_dots.size());
}

void ChatFaceIconView::openViewCallBack() {
    node("Panel_8").attach(engine::TouchListener{
        .began = [this](const engine::Touch& touch) { return onTouchBegan(touch.location); },
        .ended = [this](const engine::Touch& touch) { onTouchEnded(touch.location); },
    });
    tabChange(nullptr);
}

void ChatFaceIconView::closeViewCallBack() {
    clearFaces();
}

void ChatFaceIconView::tabChange(engine::Widget* sender) {
    // The tag of a tab is its face group, so the tags in the layout must match `group` in the
    // table. Opening the view passes null and gets group 1.
    _group = sender ? sender->getTag() : 1;
    _curPage = 1;
    _selected.reset();
    _pressPoint = {};
    clearFaces();
    get<engine::PageView>("PageView_2").removeAllItems();
    createFaceIcon();
}

void ChatFaceIconView::clearFaces() {
    _faces.clear();  // letting go of an animation releases its sheet
    // The dots hang on `facePanel` and not on the pages, so emptying the page view does not remove
    // them.
    for (const auto& dot : _dots) {
        if (dot) dot->removeFromParent();
    }
    _dots.clear();
}

void ChatFaceIconView::createFaceIcon() {
    std::vector<const config::FaceRow*> rows;
    // The table is read in id order up to the first missing id.
    for (int id = 1; const config::FaceRow* row = config::ChatData.DATA1.find(id); ++id) {
        if (row->group == _group) rows.push_back(row);
    }
    auto& pages = get<engine::PageView>("PageView_2");
    // Rounds up: 15 faces fill one page, 16 need two, and an empty group gets neither pages nor
    // dots.
    const int pageCount = (static_cast<int>(rows.size()) + kFacesPerPage - 1) / kFacesPerPage;
    std::vector<engine::Node*> pageNodes;
    for (int page = 1; page <= pageCount; ++page) {
        engine::Panel& added = pages.addPage();
        added.setTouchEnabled(false);
        pageNodes.push_back(&added);

        auto dot = engine::make<engine::CheckBox>();
        dot->loadCSpriteBackGround(kChatFaceIconViewChatSheet, "chat_3.png");
        dot->loadCSpriteFrontCross(kChatFaceIconViewChatSheet, "chat_5.png");
        dot->setAnchorPoint({0.5f, 0.5f});
        dot->setName(fmt::format("pageDot_{}", page));
        dot->setTouchEnabled(false);
        // Agrees with `_curPage`, which `tabChange` has just set to 1; `changePage` moves the mark
        // from there.
        dot->setSelected(page == 1);
        dot->setPosition({facePageDotX(page, pageCount), kDotY});
        _dots.emplace_back(node("facePanel").addChild(std::move(dot)));
    }
    const engine::Size pageSize = pages.getContentSize();
    for (size_t i = 0; i < rows.size(); ++i) {
        const config::FaceRow& row = *rows[i];
        const FaceCell cell = faceCellOf(static_cast<int>(i) + 1, {pageSize.width, pageSize.height});
        auto anim = engine::make<AnimBase>(/*isUI=*/true);
        anim->addTo(*pageNodes[cell.page - 1]);
        engine::Sprite& sprite = anim->getAnim();
        // `corner` is a lower left corner, so the sprite is anchored there. `scale` is a
        // percentage: 80 gives 0.8.
        sprite.setAnchorPoint({0, 0});
        sprite.setPosition(cell.corner);
        sprite.setScale(static_cast<float>(row.scale) / kPercent);
        anim->playEff(kFaceSheet, 0, {.first = row.sframe, .last = row.eframe, .delay = {row.delay}});
        _faces.push_back({row.id, cell.page, std::move(anim)});
    }
}

void ChatFaceIconView::changePage(engine::Widget& sender, engine::WidgetEvent event) {
    if (event != engine::WidgetEvent::TURNING) return;
    // The old dot must be unmarked before `_curPage` is overwritten. The page view counts from 0,
    // `_curPage` from 1.
    markDot(_curPage, false);
    _curPage = engine::checkedCast<engine::PageView>(sender).getCurrentPageIndex() + 1;
    markDot(_curPage, true);
}

void ChatFaceIconView::markDot(int page, bool marked) {
    // Pages out of range are ignored, so a turn while there are no dots does nothing.
    if (page < 1 || page > getPageCount()) return;
    if (const auto& dot = _dots[page - 1]) dot->setSelected(marked);
}

// Works the box out from the sprite's present place, since a swipe moves the faces in world space;
// a stored box would go stale. Scale is included: a sprite 70 wide at 0.8 gives 56 if its parents
// are not scaled.
engine::Rect ChatFaceIconView::boxOf(const Face& face) const {
    const engine::Sprite& sprite = face.anim->getAnim();
    const engine::Size size = sprite.getContentSize();
    const engine::Vec2 low = sprite.convertToWorldSpace({0, 0});
    const engine::Vec2 high = sprite.convertToWorldSpace({size.width, size.height});
    return {low, {high.x - low.x, high.y - low.y}};
}

const ChatFaceIconView::Face* ChatFaceIconView::faceAt(engine::Vec2 point) const {
    for (const Face& face : _faces) {
        // Faces on the other pages have world boxes too, so the page is tested first. Where boxes
        // overlap, the face earlier in the table wins.
        if (face.page == _curPage && boxOf(face).contains(point)) return &face;
    }
    return nullptr;
}

bool ChatFaceIconView::onTouchBegan(engine::Vec2 point) {
    _pressPoint = point;
    const engine::Node& area = node("Panel_8");
    const engine::Size size = area.getContentSize();
    const engine::Vec2 local = area.convertToNodeSpace(point);
    // This test uses the panel's own space, where its box starts at the origin; `faceAt` takes the
    // world point.
    if (!engine::Rect{{}, size}.contains(local)) return false;
    const Face* face = faceAt(point);
    if (!face) return false;
    // A second press on the face just picked only clears the pick.
    if (_selected == face->id) {
        _selected.reset();
        return false;
    }
    _selected = face->id;
    return true;
}

void ChatFaceIconView::onTouchEnded(engine::Vec2 point) {
    // A release 40 away from the press counts as a swipe. One 20 away still has to lie on the
    // pressed face to pick it.
    if (point.distance(_pressPoint) > kSwipeSlop || !_selected) return;
    // The press keeps an id and no pointer, because a tab change rebuilds `_faces`.
    const auto face = std::find_if(_faces.begin(), _faces.end(), [this](const Face& f) { return f.id == *_selected; });
    if (face != _faces.end() && boxOf(*face).contains(point)) selectIcon();
}

void ChatFaceIconView::selectIcon() {
    // The pick stays marked after the call, which is how `onTouchBegan` knows a second press on
    // the same face.
    if (_selected && getParam().callback) getParam().callback(*_selected);
}

}  // namespace game
