/*
 * Follows views from opening through loading to closing, and the controllers that own them, on a
 * booted client. Window and its nested Badge write what happens to them into notes, and the tests
 * compare that list with the hooks that should have run. Opening is asynchronous: settle() lets
 * the loading finish, so a test that acts before it acts on a view that is still loading. The
 * fixture also counts the references to one sheet, which must be back at its starting value when a
 * test ends.
 */
#include "engine/ui/Text.h"
#include "game/base/BaseCtrl.h"
#include "game/base/BaseView.h"
#include "game/base/ItemTemplate.h"
#include "support/Finger.h"
#include "support/Scenario.h"
#include "support/Sheets.h"
#include "sys/CSpriteManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The sheet that Window asks for. Its reference count tells whether a view still holds what it
// loaded.
constexpr std::string_view kSheet = "res/newui/common.csprite";

// Global because the views write to it and know nothing of the fixture; SetUp clears it for the
// next test.
std::vector<std::string> notes;

class Badge : public ItemOf<int> {
    void init() override { _uiPath = "test/Badge"; }
    void onFlush() override { setText("count", std::to_string(data())); }
    void closeViewCallBack() override { notes.push_back("badge closed"); }
};

// Lets the layout below create a Badge from the template name alone.
const TemplateRegistration<Badge> kBadge("test/Badge");

// The view's parameter. Window never calls closeCallback itself: the base runs it when the view
// closes, but not when the view's controller ends.
struct Greeting {
    std::string text;
    std::function<void()> closeCallback;
};

class Window : public ViewWith<Greeting> {
public:
    using BaseView::_cacheTime;

private:
    void init() override {
        _uiPath = "test/Window";
        addResource(std::string(kSheet));
        on("btnCloseOnClick", &Window::close);
        on("onTab", [](engine::Widget& sender) { notes.push_back(sender.getName()); });
        // The layout names this handler. Without the line it would be reported as unknown, as the
        // Partial view further down shows.
        ignore("blockTouch");
    }
    void openViewCallBack() override {
        notes.push_back("opened " + _param.text);
        // A timer that outlived its view would leave this note behind.
        addTimer(1000, [] { notes.push_back("timer"); });
    }
    void closeViewCallBack() override { notes.push_back("closed"); }
};

struct Views : support::Booted {
    void SetUp() override {
        notes.clear();
        addContent("test/Badge.json", R"({"style": "cell", "size": [80, 80], "children": [
            {"name": "count", "style": "label", "at": "center"}]})");
        addContent("test/Window.json", R"({"style": "screen", "children": [
            {"name": "behind", "style": "primary", "at": [100, 100], "click": "onTab"},
            {"style": "dimmer", "click": "blockTouch"},
            {"name": "window", "style": "window", "size": [820, 560], "$title": "邮件", "$close": "btnCloseOnClick", "children": [
              {"flow": "row", "gap": 8, "at": ["top-left", 30, -60], "children": [
                {"name": "tab${i}", "style": "tab", "click": "onTab",
                 "each": [{"$title": "全部", "selectedTab": true}, {"$title": "未读"}]}]},
              {"name": "badge", "template": "test/Badge", "at": "center"}]}]})");
        boot();
        // Clears away what the boot put on the layer before the references are counted, so
        // heldBefore holds just what exists apart from the view under test.
        sys::LayerManager::instance->getUILayer().removeAllChildren();
        heldBefore = sheets().getRefCount(kSheet);
        view = create<Window>();
    }
    void TearDown() override {
        // The view must be gone before the count, and the count must come before the base's
        // TearDown, as it still needs the sprite manager.
        view.reset();
        EXPECT_EQ(held(), 0);
        Booted::TearDown();
    }

    static sys::CSpriteManager& sheets() { return *sys::CSpriteManager::instance; }
    int held() const { return sheets().getRefCount(kSheet) - heldBefore; }
    // Drops the notes of the opening, so a test sees only what happens afterwards.
    void show(Greeting greeting = {}) {
        view->open(std::move(greeting));
        settle();
        notes.clear();
    }

    int heldBefore = 0;
    engine::Owned<Window> view;
};

// The second call replaces the parameter of an opening that is still loading. The third finds the
// view open and runs no hook, and the sheet is held once, not three times.
TEST_F(Views, OpeningTwiceWhileLoadingShowsOnceWithTheSecondParameter) {
    view->open({"first"});
    view->open({"second"});
    EXPECT_TRUE(view->isLoading());
    settle();
    view->open({"third"});
    settle();
    EXPECT_THAT(notes, ElementsAre("opened second"));
    EXPECT_EQ(held(), 1);
}

TEST_F(Views, ClosingWhileLoadingRunsNoHookAndItsCompletionsDoNotCountLater) {
    view->open();
    view->close();
    settle();
    EXPECT_TRUE(notes.empty());

    addContent("res/late.csprite", support::plainSheet({{"default"}}));
    // With the common sheet already loaded, the late one decides when loading is done. This extra
    // reference is not the view's, so heldBefore goes up with it.
    const auto keptLoaded = sheets().loadAsset(kSheet);
    ++heldBefore;
    settle();
    view->addResource("res/late.csprite");
    view->open();
    view->close();
    // Three openings and closings overlap here. If a completion from the closed opening counted
    // for the new one, this callback would run before the late sheet is there.
    view->setLoadFinishCallBack([](BaseView&) { EXPECT_TRUE(sheets().hasLoaded("res/late.csprite")); });
    view->open({"again"});
    settle();
    EXPECT_THAT(notes, ElementsAre("opened again"));
    // keptLoaded ends with the test body, so TearDown must compare with the old count again.
    --heldBefore;
}

// The view is not closed by its own method but loses its place in the scene. Each hook still runs
// once, and two seconds later no timer has left a note.
TEST_F(Views, ClearingTheLayerClosesTheViewAndItsTemplatesOnceAndEndsItsTimers) {
    show({.closeCallback = [] { notes.push_back("callback"); }});
    sys::LayerManager::instance->getUILayer().removeAllChildren();
    advance(2);
    EXPECT_THAT(notes, testing::UnorderedElementsAre("badge closed", "closed", "callback"));
    EXPECT_TRUE(view->isClose());
    EXPECT_FALSE(isOpen("Window"));
}

TEST_F(Views, TheCloseCallbackMayOpenTheViewAgain) {
    // The new parameter has no callback of its own, so the view does not reopen for ever.
    show({.closeCallback = [&] { view->open({"again"}); }});
    tap("btnClose");
    EXPECT_EQ(notes.back(), "opened again");
}

TEST_F(Views, ACachingViewKeepsItsSheetsAndShowsAtOnce) {
    view->_cacheTime = 500;
    show();
    view->close();
    view->open();
    EXPECT_TRUE(view->isOpen());
    // Passes the 500 of the cache time while the view is open again: the countdown of the first
    // close must not take the sheets from the reopened view. The one that starts with the second
    // close does release them.
    advance(1);
    view->close();
    EXPECT_EQ(held(), 1);
    advance(0.6);
    EXPECT_EQ(held(), 0);
}

TEST_F(Views, TabsSwapTheirLooksAndAnIgnoredHandlerStillSwallowsTheTouch) {
    show();
    // Both tabs contain a node with this name; the view's lookup by bare name gives the one in the
    // later tab.
    EXPECT_EQ(&view->node("tab_s"), &find("tab2/tab_s"));
    EXPECT_TRUE(isShown("tab1/tab_s"));

    tap("tab2");
    // The tab is already selected, so this touch adds no second note. The next one lands on the
    // dimmer above the button, whose ignored handler still keeps the touch from going through.
    support::tapOn(find("tab2"));
    support::tapOn(find("behind"));
    EXPECT_THAT(notes, ElementsAre("tab2"));
    EXPECT_TRUE(isShown("tab1/tab_n") && isShown("tab2/tab_s"));
    EXPECT_FALSE(isShown("tab1/tab_s") || isShown("tab2/tab_n"));
    EXPECT_THROW(tap("behind"), engine::Error);
}

// A handler name that the view neither gives nor ignores is most likely a typing slip on one side.
TEST_F(Views, AHandlerNameThatTheViewNeitherGivesNorIgnoresIsReported) {
    struct Partial : BaseView {
        void init() override {
            _uiPath = "test/Window";
            on("onTab", [] {});
        }
    };
    // The layout uses three handler names and this view gives one of them, so two are reported.
    const auto partial = create<Partial>();
    partial->open();
    settle();
    EXPECT_THAT(takeMissing(),
                ElementsAre("handler blockTouch in test/Window", "handler btnCloseOnClick in test/Window"));
    partial->close();
}

TEST_F(Views, ATemplateSurvivesBeingDetachedAndGetsANewSelectionFrameAfterReopening) {
    show();
    view->nested<Badge>("badge").setData(7);
    EXPECT_EQ(textOf("badge"), "7");

    const auto badge = create<Badge>();
    badge->setIsShowSelect(true);
    // Detaching the badge does not close it, not even after a frame. The two children are the
    // label and the selection frame; a frame remembered from the first round would leave the
    // second with one child.
    for (int round = 0; round < 2; ++round) {
        badge->open();
        badge->setParent(view->getRoot());
        badge->setParent(nullptr);
        tick();
        badge->setSelect(true);
        EXPECT_EQ(badge->root().getChildrenCount(), 2u);
        badge->close();
    }
    EXPECT_THROW(badge->text("count"), engine::Error);
}

/// A feature's controller, with no more than the base gives.
class Host final : public Controller {};

// The view ends as the player did not close it, so the close callback, which may change state through other
// controllers that are ending too, does not run.
TEST_F(Views, AControllerMakesOneViewOfATypeOnFirstUseAndEndsItWithItselfWithoutItsCloseCallback) {
    engine::Owned<Host> host = sys::makeModule<Host>();
    Window& window = host->view<Window>();
    EXPECT_EQ(&host->view<Window>(), &window);
    window.open({"first"});
    // view() gives the object as soon as it is asked for, while shown() gives null until the view
    // is open.
    EXPECT_EQ(host->shown<Window>(), nullptr) << "still loading";
    host->view<Window>().open({"second", [] { notes.push_back("callback"); }});
    settle();
    EXPECT_EQ(host->shown<Window>(), &window);
    EXPECT_THAT(notes, ElementsAre("opened second"));

    const engine::Handle<Window> kept = window;
    host.reset();
    // The nested badge closes before the window's own hook runs, and no "callback" follows.
    EXPECT_THAT(notes, ElementsAre("opened second", "badge closed", "closed"));
    tick();
    EXPECT_FALSE(kept);
}

TEST_F(Views, AViewForEachShowingIsLetGoOfInTheFrameAfterItClosesOrWithItsController) {
    engine::Owned<Host> host = sys::makeModule<Host>();
    // Unlike view(), each call makes a new view, so two of one type can be open side by side.
    const engine::Handle<Window> first = host->addView<Window>();
    const engine::Handle<Window> second = host->addView<Window>();
    first->open({"first"});
    second->open({"second"});
    settle();
    EXPECT_THAT(notes, ElementsAre("opened first", "opened second"));

    first->close();
    EXPECT_TRUE(first) << "whole until the end of the frame in which it closed";
    tick();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second && second->isOpen());

    host.reset();
    tick();
    EXPECT_FALSE(second);
    EXPECT_THAT(notes,
                ElementsAre("opened first", "opened second", "badge closed", "closed", "badge closed", "closed"));
}

TEST_F(Views, AControllerThatEndsWhileItsViewsLoadShowsNoneOfThemAndKeepsNoSheet) {
    engine::Owned<Host> host = sys::makeModule<Host>();
    host->view<Window>().open({"one"});
    host->addView<Window>().open({"each"});
    host.reset();
    // Lets the loads that were under way finish, so a late completion would have its chance to
    // open a view or keep a sheet.
    settle();
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(isOpen("Window"));
    EXPECT_EQ(held(), 0);
}

}  // namespace
}  // namespace game
