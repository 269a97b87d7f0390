/*
 * Runs the client's updater or game on the virtual clock and plays it through its widget tree.
 * `powerOn` ends the run before and builds a new bridge and startup, so it comes before anything
 * that touches the game; the transport outlives the run. Paths are resolved step by step from the
 * scene, and a tap is checked against the touch targets before it is sent. Booting, messages, taps
 * and typing end in `settle`, so that the next line of a test sees their effect.
 */
#include "support/TestClient.h"

#include <algorithm>

#include "engine/app/Scheduler.h"
#include "engine/base/Strings.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"
#include "game/Startup.h"
#include "game/base/BaseView.h"
#include "native/Bridge.h"
#include "native/net/SocketTransport.h"
#include "support/Finger.h"
#include "support/UpdateSite.h"
#include "sys/ModuleManager.h"

namespace support {
namespace {

using engine::Node;

/// A message is read in one frame, the view it opens gets its sheets in the next, and lays its lists out in the third.
constexpr int kSettleFrames = 3;

// Null both when no such view is open and while there is no module manager, so it may be asked
// before the game starts.
game::BaseView* findView(std::string_view layoutName) {
    if (!sys::ModuleManager::instance) return nullptr;
    const auto& views = sys::ModuleManager::instance->getOpenViews();
    const auto found = std::ranges::find(views, layoutName, &game::BaseView::getUIName);
    return found == views.end() ? nullptr : *found;
}

/// Looks from the front to the back.
Node* findBelow(const Node& parent, std::string_view name, bool visibleOnly) {
    const auto& children = parent.getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Skipping a hidden child skips all that is below it too, so whatever is found is visible
        // all the way up to `parent`.
        if (visibleOnly && !(*child)->isVisible()) continue;
        if ((*child)->getName() == name) return child->get();
        // A child's whole subtree is searched before the sibling behind it: a deep widget in front
        // wins over a shallow one further back.
        if (Node* found = findBelow(**child, name, visibleOnly)) return found;
    }
    return nullptr;
}

// Tries the meanings of a step in turn. "0" is an index only when `from` is a list, and otherwise
// a widget's name. A layout's name counts only at a node without a parent, so further down the
// path the same word means a widget.
Node* followStep(Node& from, std::string_view name) {
    const auto* list = dynamic_cast<engine::ListView*>(&from);
    if (const auto index = engine::parseNumber<int>(name); index && list) return list->getItem(*index);
    if (const game::BaseView* view = findView(name); view && !from.getParent()) return view->getRoot();
    Node* visible = findBelow(from, name, true);
    // Hidden widgets are the second choice, but finding them lets `tap` say that the widget is
    // hidden rather than missing.
    return visible ? visible : findBelow(from, name, false);
}

std::string ownText(const Node& node) {
    if (const auto* field = dynamic_cast<const engine::TextField*>(&node)) return field->getShownString();
    if (const auto* rich = dynamic_cast<const engine::RichText*>(&node)) return rich->getPlainText();
    if (const auto* digits = dynamic_cast<const engine::TextAtlas*>(&node)) return digits->getString();
    const auto* lettering = dynamic_cast<const engine::Lettering*>(&node);
    return lettering ? lettering->getString() : std::string();
}

void collectTexts(const Node& node, std::vector<std::string>& texts) {
    if (std::string text = ownText(node); !text.empty()) texts.push_back(std::move(text));
    // Only children are tested for being visible: the node that the caller starts from gives its
    // own text even when hidden.
    for (const auto& child : node.getChildren()) {
        if (child->isVisible()) collectTexts(*child, texts);
    }
}

std::string textsOf(const Node& node) {
    std::vector<std::string> texts;
    collectTexts(node, texts);
    return fmt::to_string(fmt::join(texts, "|"));
}

// Climbs the parents; going past the root gives null, which ends the search with false.
bool isWithin(const Node* node, const Node& ancestor) {
    return node && (node == &ancestor || isWithin(node->getParent(), ancestor));
}

/// A touch is for a node when it lands on it, on a part of it, or on the list that it is an item of.
bool isTouchFor(const engine::TouchTarget& target, const Node& node) {
    const bool isItsList = dynamic_cast<const engine::ScrollView*>(&target) && node.getParent()->getParent() == &target;
    return isWithin(&target, node) || isItsList;
}

/// The layout of the open view that holds the node, for messages.
std::string_view viewOf(const Node& node) {
    if (sys::ModuleManager::instance) {
        for (const game::BaseView* view : sys::ModuleManager::instance->getOpenViews()) {
            if (view->getRoot() && isWithin(&node, *view->getRoot())) return view->getUIName();
        }
    }
    return "the scene";
}

}  // namespace

TestClient::TestClient(Pixels pixels, Network network) : TestEngine(pixels, network) {
    // The fakes' hosts are not on loopback, so the keys are set as a release sets its own; they are the development
    // server's, which a live scenario plays on.
    settings.set("WebKey", native::kDevelopmentWebKey);
    settings.set("LoginKey", native::kDevelopmentLoginKey);
    if (network == Network::Real) {
        _transport = std::make_unique<native::SocketTransport>();
    } else {
        _transport = std::make_unique<ScriptedPeer>();
    }
}

TestClient::~TestClient() {
    shutDown();
}

void TestClient::replaceTransport(const std::function<std::unique_ptr<native::Transport>()>& make) {
    // The transport is the one instance, so the old one goes first.
    _transport.reset();
    _transport = make();
}

void TestClient::shutDown() {
    // The reverse of the order in `powerOn`: the game goes while its bridge still exists. The
    // transport is only closed, so that the next run can connect through it again.
    _startup.reset();
    _bridge.reset();
    _transport->close();
}

void TestClient::powerOn() {
    shutDown();
    _bridge = std::make_unique<native::Bridge>(settings);
    _startup = std::make_unique<game::Startup>();
}

void TestClient::boot() {
    powerOn();
    // As the root reply would have given them.
    _bridge->setAllUrl({.admin = UpdateSite::kAdminUrl});
    _startup->preload();
    _startup->start();
    settle();
}

// Runs no frames itself, so a test can watch the updater from its first one.
void TestClient::launch() {
    powerOn();
    _startup->runUpdater();
}

void TestClient::settle() {
    // Stays a little short of three whole frames, so that a rounding error in the product cannot
    // reach into a fourth.
    advance(kSettleFrames * engine::kFrameSeconds - 1e-4);
}

void TestClient::runUntil(const std::function<bool()>& done, double seconds) {
    // `done` is asked before the first tick, so a condition that already holds costs no frame. The
    // time is counted as one `kFrameSeconds` a tick, not read from a clock.
    for (double waited = 0; !done(); waited += engine::kFrameSeconds) {
        if (waited > seconds) engine::fail("still waiting after {} s; {}", seconds, describeScreen());
        tick();
    }
}

void TestClient::receive(proto::MessageRef message) {
    peer().receive(message);
    settle();
}

Node* TestClient::findNode(std::string_view path) {
    Node* node = &scene();
    for (const std::string_view name : engine::split(path, "/")) {
        // "MailUI/mailListItem/0/btnGet" goes from the scene to the view's root, to the list below
        // it, to its first item and to the button in that. After a step that finds nothing, the
        // rest are passed over and null remains.
        if (node) node = followStep(*node, name);
    }
    return node;
}

Node& TestClient::requireNode(std::string_view path) {
    if (Node* node = findNode(path)) return *node;
    engine::fail("there is no \"{}\"; the screen says: {}", path, screenText());
}

bool TestClient::isShown(std::string_view path) {
    const Node* node = findNode(path);
    return node && node->isVisibleInTree();
}

void TestClient::closeOpenedWindows() {
    constexpr int kMostClosings = 30;  // a veteran is offered a few items, gifts and runes as it enters
    // Each round closes at most one window and then looks again, because the tap settles and may
    // close or open other views. The limit ends the loop quietly if windows keep coming.
    for (int tries = 0; tries < kMostClosings; ++tries) {
        std::vector<std::string> closers;
        for (const game::BaseView* view : sys::ModuleManager::instance->getOpenViews()) {
            if (view->getUIName() == "MainUI") continue;
            for (const char* name : {"closeBtn", "closeButton", "btnClose"}) {
                // Paths are kept instead of nodes, so that `tap` looks the button up afresh.
                std::string path = fmt::format("{}/{}", view->getUIName(), name);
                if (isShown(path)) closers.push_back(std::move(path));
            }
        }
        // A window in front covers the close buttons of those behind it.
        const auto reachable = std::ranges::find_if(closers, [this](const std::string& path) {
            // The checks in `tap` throw before any touch is sent, so a covered button changes
            // nothing and the next one is tried.
            try {
                tap(path);
                return true;
            } catch (const engine::Error&) {
                return false;
            }
        });
        if (reachable == closers.end()) return;
    }
}

bool TestClient::isOpen(std::string_view layoutName) {
    return findView(layoutName) != nullptr;
}

std::string TestClient::textOf(std::string_view path) {
    return textsOf(requireNode(path));
}

std::string TestClient::screenText() {
    return textsOf(scene());
}

std::string TestClient::describeScreen() {
    std::vector<std::string_view> views;
    if (sys::ModuleManager::instance) {
        for (const game::BaseView* view : sys::ModuleManager::instance->getOpenViews())
            views.push_back(view->getUIName());
    }
    return fmt::format("the open views are {}; the screen says: {}", fmt::join(views, ", "), screenText());
}

void TestClient::tap(Node& node) {
    // The centre is in the node's own coordinates; the transform takes its parents' positions and
    // scales into account.
    const engine::Vec2 point = node.getNodeToScreen() * node.getContentSize().center();
    if (!node.isVisibleInTree()) engine::fail("\"{}\" is hidden", node.getName());
    if (!engine::Rect{{}, engine::kDesignSize}.contains(point))
        engine::fail("\"{}\" is off the screen", node.getName());

    // It is enough that the node is among the targets at this point. When it is not, the error
    // names what the tap would have reached, which is often a window that a test forgot to close.
    const auto targets = touches().findTargetsAt(point);
    if (std::ranges::none_of(targets, [&](const auto* target) { return isTouchFor(*target, node); })) {
        if (targets.empty()) engine::fail("a tap on \"{}\" reaches nothing", node.getName());
        engine::fail("a tap on \"{}\" of {} reaches \"{}\" of {}", node.getName(), viewOf(node),
                     targets.back()->getName(), viewOf(*targets.back()));
    }
    // Comes after all the checks, so an override hears only of taps that are really sent, and
    // while the screen still shows what was tapped.
    beforeTap();
    tapAt(point);
    settle();
}

void TestClient::type(std::string_view path, std::string_view text) {
    const engine::Handle field = find<engine::TextField>(path);
    // The calls to `TextInput` name no field, so the tap has to come first to make this one take
    // the keys.
    tap(*field);
    field->setString("");
    engine::TextInput::instance->type(text);
    engine::TextInput::instance->press(engine::EditKey::Enter);
    settle();
}

}  // namespace support
