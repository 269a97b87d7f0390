// Screens as data. A layout file is read once into a tree of ready steps, which builds the widgets at every show.
// docs/layouts.md describes the format.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Singleton.h"
#include "sys/Registry.h"
#include "util/layout/Roots.h"

namespace engine {
class Json;
}

namespace util {

class LayoutStyles;
struct WidgetPlan;

class Layout {
public:
    /// Throws, naming the widget and the key, when the description is faulty.
    Layout(const engine::Json& description, const LayoutStyles& shared);
    ~Layout();

    /// The sheets to load before building, without repeats.
    const std::vector<std::string>& getTextures() const { return _textures; }
    /// The handler names that its widgets call, sorted and without repeats. A nested template's are the template's.
    const std::vector<std::string>& getHandlerNames() const { return _handlerNames; }
    /// Builds the widgets, lists them in `roots` and returns the root.
    engine::Owned<engine::Node> create(const Dispatcher& dispatcher, Roots& roots) const;

private:
    std::vector<std::string> _textures;
    std::vector<std::string> _handlerNames;
    std::unique_ptr<const WidgetPlan> _root;
};

/// The layouts that have been read.
class Layouts : public engine::Singleton<Layouts> {
public:
    Layouts();
    ~Layouts();

    /// `path` is the file's content path without ".json". Throws when there is no such layout.
    const Layout& get(std::string_view path);
    /// The path of every layout that is shipped.
    static std::vector<std::string> listAll();

private:
    std::unique_ptr<LayoutStyles> _styles;
    engine::StringMap<std::unique_ptr<Layout>> _layouts;
};

/// Makes a template, opens it and returns its root.
using TemplateFactory = engine::Owned<engine::Node> (*)();

/// A template that layouts nest under its name; the first registration of a name answers for it.
struct LayoutTemplate {
    std::string key;
    TemplateFactory create;
};

}  // namespace util
