/*
 * Turns a layout's JSON into a tree of `WidgetPlan`s once, and builds new widgets from that tree
 * at each `create`. `Layouts::get` reads and keeps the layouts, loading the shared styles at its
 * first need. The constructor of `Layout` lets the styles expand the description, then
 * `readWidget` checks the keys and parses the values, so most faults show at reading and not at a
 * show. `Builder` walks the finished plans: it makes a node, sets it up, builds its children and
 * places them last, when their parent's size is settled.
 */
#include "util/layout/Layout.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include "engine/base/Error.h"
#include "engine/io/Files.h"
#include "engine/ui/ScrollView.h"
#include "util/layout/LayoutHelper.h"
#include "util/layout/LayoutStyles.h"
#include "util/layout/Placement.h"
#include "util/layout/WidgetKinds.h"

namespace util {

using engine::Json;
using engine::Node;
using engine::Owned;
using engine::Widget;

// One widget as read from the file. An empty optional means that the file is silent, and the
// builder then leaves what the factory or the flow has set. The plans must outlive a build, which
// keeps views of their names.
struct WidgetPlan {
    std::string name;
    TemplateFactory create = nullptr;
    std::vector<Setter> setters;
    std::optional<LengthPair> size;
    std::optional<Placement> at;
    std::optional<engine::Vec2> anchor;
    std::optional<Flow> flow;
    std::string click, touch, event, tabGroup;
    bool isSelectedTab = false;
    std::vector<WidgetPlan> children;
};

namespace {

constexpr std::string_view kLayoutFolder = "src/data/ui";
constexpr std::string_view kStyleFolder = "src/data/ui/styles/";
constexpr std::string_view kExtension = ".json";

/// The keys that the builder reads itself; the rest are the kind's.
constexpr auto kStructureKeys =
    std::to_array<std::string_view>({"name", "kind", "template", "sheet", "textures", "size", "at", "anchor", "flow",
                                     "gap", "pack", "click", "touch", "event", "tabGroup", "selectedTab", "children"});

/// Runs `step`, and puts `where` in front of the message of any error.
template <class Step>
auto within(std::string_view where, Step step) {
    // Nested calls chain their prefixes from the outside in: a bad "size" of "ok" inside "panel"
    // reads "path: panel: ok: message".
    try {
        return step();
    } catch (const std::exception& error) {
        engine::fail("{}: {}", where, error.what());
    }
}

// The number of columns decides the shape: a "row" never breaks, "column" keeps the default of
// `Flow`, and a number is used as it is but raised to at least 1, so 3 gives three columns and 0
// gives one. A plain gap of 10 holds both across and down; an array gives the two apart.
Flow readFlow(const Json& widget) {
    const Json& shape = widget.at("flow");
    const Json gap = widget.get("gap", 0);
    Flow flow{.gap = gap.isArray() ? LengthPair::parse(gap).pointIn({}) : engine::Vec2(gap.asFloat(), gap.asFloat()),
              .align = parseAnchor(widget.get("pack", "center"))};
    if (shape == "row") {
        flow.columns = std::numeric_limits<size_t>::max();
    } else if (shape != "column") {
        flow.columns = std::max(shape.asInt(), 1);
    }
    return flow;
}

void readSettings(WidgetPlan& plan, const Json& widget, const FrameSource& frames) {
    const WidgetKind& kind = widgetKind(widget.get("kind", "node").asString());
    plan.create = kind.create;
    // A key that neither the builder nor the kind knows is refused, so a misspelt setting fails at
    // reading instead of being passed over.
    for (const auto& [key, value] : widget.asObject()) {
        if (std::ranges::count(kStructureKeys, key) + std::ranges::count(kind.settings, key, &WidgetSetting::key) ==
            0) {
            engine::fail("this kind has no setting \"{}\"", key);
        }
    }
    // The setters follow the order of the kind's list, not that of the file, so the order of keys
    // in a layout does not matter.
    for (const WidgetSetting& setting : kind.settings) {
        if (const Json* value = widget.find(setting.key)) {
            // The value is parsed here, once; what comes back is a step that every build runs on
            // its new node.
            plan.setters.push_back(within(setting.key, [&] { return setting.read(*value, frames); }));
        }
    }
}

// `frames` is taken by value: a "sheet" named by a widget becomes the default for itself and its
// children, but not for its siblings.
WidgetPlan readWidget(const Json& widget, FrameSource frames) {
    WidgetPlan plan{.name = widget.get("name", "").asString()};
    within(plan.name.empty() ? "(unnamed)" : plan.name, [&] {
        // The sheets come before the settings and the children, which look up their frames through
        // them.
        if (const Json* sheet = widget.find("sheet")) frames.defaultSheet = sheet->asString();
        if (const Json* sheets = widget.find("textures")) {
            for (const Json& sheet : sheets->asArray()) frames.useSheet(sheet.asString());
        }
        readSettings(plan, widget, frames);
        if (const Json* name = widget.find("template")) {
            const LayoutTemplate* found = sys::Registry<LayoutTemplate>::find(name->asString());
            if (!found) engine::fail("there is no template {}", name->dump());
            // Only the factory is replaced. The settings were checked against the widget's "kind",
            // "node" if it names none, and still run on the template's root.
            plan.create = found->create;
        }

        if (const Json* size = widget.find("size")) plan.size = LengthPair::parse(*size);
        if (const Json* at = widget.find("at")) plan.at = Placement::parse(*at);
        // "at" brings an anchor of its own, which an explicit "anchor" overrides.
        if (plan.at) plan.anchor = plan.at->anchor;
        if (const Json* anchor = widget.find("anchor")) plan.anchor = parseAnchor(*anchor);
        if (widget.find("flow")) plan.flow = readFlow(widget);

        plan.click = widget.get("click", "").asString();
        plan.touch = widget.get("touch", "").asString();
        plan.event = widget.get("event", "").asString();
        plan.tabGroup = widget.get("tabGroup", "").asString();
        plan.isSelectedTab = widget.get("selectedTab", false).asBool();

        if (const Json* children = widget.find("children")) {
            for (const Json& child : children->asArray()) plan.children.push_back(readWidget(child, frames));
        }
    });
    return plan;
}

/// One build of one layout.
class Builder {
public:
    Builder(const Dispatcher& dispatcher, Roots& roots) : _dispatcher(dispatcher), _roots(roots) {}

    Owned<Node> buildRoot(const WidgetPlan& plan) {
        Owned<Node> root = build(plan, engine::kDesignSize);
        place(*root, plan, engine::kDesignSize);
        // Tabs are selected only when the whole tree stands. Earlier, buttons of the group that
        // were still to be built would miss the change.
        for (Widget* tab : _selectedTabs) LayoutHelper::selectTab(*tab);
        _roots.root = *root;
        return root;
    }

private:
    Owned<Node> build(const WidgetPlan& plan, engine::Size parentSize) {
        Owned<Node> node = plan.create();
        if (!plan.name.empty()) {
            node->setName(plan.name);
            // The last node built under a name keeps it. A parent is listed before its children,
            // so a child with the same name replaces it.
            _roots.named.insert_or_assign(plan.name, engine::Handle<Node>(*node));
        }
        // The size is set before the children are built, as theirs may depend on it. The setters
        // run after size, anchor and handlers, so they have the last word on what they touch.
        if (plan.size) node->setContentSize(plan.size->sizeIn(parentSize));
        if (plan.anchor) node->setAnchorPoint(*plan.anchor);
        bindHandlers(*node, plan);
        for (const Setter& set : plan.setters) set(*node);
        if (!plan.children.empty()) buildChildren(*node, plan);
        return node;
    }

    void bindHandlers(Node& node, const WidgetPlan& plan) {
        // The cast is made only when a handler or tab group asks for it, so a plain node without
        // them passes, while one with them throws.
        const auto widget = [&]() -> Widget& { return engine::checkedCast<Widget>(node); };
        // The click handler comes before the tab group, whose own listener takes over the clicks
        // and passes them on to it.
        if (!plan.click.empty()) LayoutHelper::setClickEvent(widget(), _dispatcher, plan.click);
        if (!plan.touch.empty()) LayoutHelper::setTouchEvent(widget(), _dispatcher, plan.touch);
        if (!plan.event.empty()) LayoutHelper::setEventListener(widget(), _dispatcher, plan.event);
        if (plan.tabGroup.empty()) return;

        auto& group = _tabGroups[plan.tabGroup];
        // The buttons share the ownership of their group, which therefore outlives this builder.
        if (!group) group = std::make_shared<LayoutHelper::TabGroup>();
        LayoutHelper::setTabGroup(group, widget());
        if (plan.isSelectedTab) _selectedTabs.push_back(&widget());
    }

    void buildChildren(Node& node, const WidgetPlan& plan) {
        auto* scroller = dynamic_cast<engine::ScrollView*>(&node);
        // The children of a scroll view go into its inner container, and their sizes and positions
        // refer to that.
        Node& container = scroller ? scroller->getContainer() : node;

        std::vector<Node*> children;
        std::vector<Node*> flowing;
        for (const WidgetPlan& childPlan : plan.children) {
            // At this point the parent has its size from the plan, factory or setters, not yet the
            // one that a flow measures below.
            Node& child = *children.emplace_back(&container.addChild(build(childPlan, container.getContentSize())));
            // A child with its own "at" stays out of the flow: it is neither measured nor
            // arranged.
            if (!plan.flow || childPlan.at) continue;
            // A text that changes later then grows away from the side that it is packed against.
            if (!childPlan.anchor) child.setAnchorPoint(plan.flow->align);
            flowing.push_back(&child);
        }

        if (plan.flow) {
            if (scroller) {
                // A scroll view keeps its own size and fits the inner container to the children;
                // another node is fitted only if the plan gives it no size.
                scroller->setInnerContainerSize(plan.flow->measure(flowing));
            } else if (!plan.size) {
                node.setContentSize(plan.flow->measure(flowing));
            }
            plan.flow->arrange(flowing, container.getContentSize());
            if (!scroller) node.attach(FlowedChildren{*plan.flow, flowing, plan.size.has_value()});
        }
        // Placing waits until the flow has settled the container's size. It moves only children
        // with "at", so the others stay where the flow put them.
        for (size_t i = 0; i < children.size(); ++i) place(*children[i], plan.children[i], container.getContentSize());
    }

    static void place(Node& node, const WidgetPlan& plan, engine::Size parentSize) {
        if (plan.at) node.setPosition(plan.at->position.pointIn(parentSize));
    }

    const Dispatcher& _dispatcher;
    Roots& _roots;
    std::map<std::string_view, std::shared_ptr<LayoutHelper::TabGroup>> _tabGroups;
    std::vector<Widget*> _selectedTabs;
};

void collectHandlerNames(const WidgetPlan& plan, std::vector<std::string>& names) {
    for (const std::string* name : {&plan.click, &plan.touch, &plan.event}) {
        if (!name->empty()) names.push_back(*name);
    }
    for (const WidgetPlan& child : plan.children) collectHandlerNames(child, names);
}

Json readJson(const std::string& path) {
    const auto text = engine::Files::instance->read(path);
    if (!text) engine::fail("there is no file {}", path);
    return Json::parse(*text, path);
}

}  // namespace

Layout::Layout(const Json& description, const LayoutStyles& shared) {
    // The shared styles are copied, so the styles and variables of this layout do not reach other
    // layouts.
    LayoutStyles styles = shared;
    styles.add(description);
    _root = std::make_unique<WidgetPlan>(readWidget(styles.expand(description), {"common", _textures}));
    collectHandlerNames(*_root, _handlerNames);
    // `unique` drops only equal neighbours, so the names are sorted first: b, a, b becomes a, b, b
    // and then a, b.
    std::ranges::sort(_handlerNames);
    _handlerNames.erase(std::ranges::unique(_handlerNames).begin(), _handlerNames.end());
}

// Defined here, where `WidgetPlan` is complete, as the `unique_ptr` needs that to delete it.
Layout::~Layout() = default;

Owned<Node> Layout::create(const Dispatcher& dispatcher, Roots& roots) const {
    return Builder(dispatcher, roots).buildRoot(*_root);
}

Layouts::Layouts() = default;
Layouts::~Layouts() = default;

const Layout& Layouts::get(std::string_view path) {
    // Each layout sits behind its own pointer and is not removed while `Layouts` lives, so the
    // returned reference stays good as others are added.
    if (const auto found = _layouts.find(path); found != _layouts.end()) return *found->second;

    if (!_styles) {
        auto styles = std::make_unique<LayoutStyles>();
        for (const std::string& file : engine::Files::instance->list(kStyleFolder, kExtension)) {
            styles->add(readJson(file));
        }
        // Stored only after every style file has been read: if one throws, `_styles` stays null
        // and the next call reads them all again.
        _styles = std::move(styles);
    }
    const Json description = readJson(fmt::format("{}{}", path, kExtension));
    auto layout = within(path, [&] { return std::make_unique<Layout>(description, *_styles); });
    return *_layouts.emplace(path, std::move(layout)).first->second;
}

std::vector<std::string> Layouts::listAll() {
    std::vector<std::string> paths = engine::Files::instance->list(kLayoutFolder, kExtension);
    // The style files lie below the layout folder and so turn up in the list, but they are no
    // screens.
    std::erase_if(paths, [](const std::string& path) { return path.starts_with(kStyleFolder); });
    for (std::string& path : paths) path.resize(path.size() - kExtension.size());
    return paths;
}

}  // namespace util
