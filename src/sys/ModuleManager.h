// Makes every feature's controller in one fixed order and cleans them in that order at a restart. It also keeps the
// list of the views that are on screen.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Singleton.h"
#include "sys/Module.h"

namespace game {
class BaseView;
}

namespace sys {

class ModuleManager : public engine::Singleton<ModuleManager> {
public:
    ModuleManager() = default;

    /// Takes the names of the modules. The `resident` ones are made once, before the others, and outlive restarts.
    /// A name that nothing has registered is passed over; a registration that neither list names is an error.
    void loadAllModule(std::span<const std::string_view> resident, std::span<const std::string_view> startOrder);

    void start();
    void startAllModule();
    /// An error in one module's clean-up goes to the error hook; the others are still cleaned.
    void stopAllModule();
    /// Stops the resident modules too.
    void clean();

    void addModule(std::string_view name, engine::Owned<Module> module);
    Module* getModule(std::string_view name) const;

    void addOpenView(game::BaseView& view) { _openList.push_back(&view); }
    void removeOpenView(game::BaseView& view);
    /// In the order they were shown. A view leaves the list before it is destroyed.
    const std::vector<game::BaseView*>& getOpenViews() const { return _openList; }

private:
    struct Entry {
        std::string name;
        engine::Owned<Module> module;
    };

    std::span<const std::string_view> _residentNames;
    std::span<const std::string_view> _startOrder;
    std::vector<game::BaseView*> _openList;
    std::vector<engine::Owned<Module>> _residents;
    std::vector<Entry> _moduleList;
};

}  // namespace sys
