/*
 * Turns the registered factories into live modules, in the order of two name lists and not of
 * registration. `loadAllModule` must come first, since it checks the registrations and keeps the
 * lists that `start` walks. After that, `stopAllModule` and `startAllModule` can remake the
 * ordinary modules while the residents stay.
 */
#include "sys/ModuleManager.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/base/Error.h"

namespace sys {
namespace {

/// Filled before `main`, when nothing may throw: a name registered twice is kept twice and reported later.
std::multimap<std::string_view, ModuleFactory>& factories() {
    // A local static is built on first use, so registrations from other source files may run in
    // whatever order.
    static std::multimap<std::string_view, ModuleFactory> registered;
    return registered;
}

}  // namespace

void Module::onRetire() {
    // The guard holds back an error from `clean`, so that the scope's own step still follows.
    engine::guarded([this] { clean(); });
    Scoped::onRetire();
}

void registerModuleFactory(std::string_view name, ModuleFactory factory) {
    factories().emplace(name, factory);
}

void ModuleManager::loadAllModule(std::span<const std::string_view> resident,
                                  std::span<const std::string_view> startOrder) {
    for (const auto& [name, factory] : factories()) {
        if (factories().count(name) > 1) engine::fail("Module Has Exist {}", name);
        if (std::ranges::count(resident, name) + std::ranges::count(startOrder, name) == 0) {
            engine::fail("the module \"{}\" has no place in the start order", name);
        }
    }
    // Only views are kept: the arrays behind both lists must outlive their use here.
    _residentNames = resident;
    _startOrder = startOrder;
}

void ModuleManager::start() {
    for (const std::string_view name : _residentNames) {
        // Residents get no entry in `_moduleList`, so `getModule` does not find them.
        if (const auto found = factories().find(name); found != factories().end())
            _residents.push_back(found->second());
    }
    startAllModule();
}

void ModuleManager::startAllModule() {
    for (const std::string_view name : _startOrder) {
        // The factory runs `init` before the entry is added: there, `getModule` finds the modules
        // earlier in the order but not the new one.
        if (const auto found = factories().find(name); found != factories().end()) addModule(name, found->second());
    }
}

void ModuleManager::stopAllModule() {
    // Entries stay in place while their modules go, so a clean-up can still look up the later
    // modules by name and gets null for the earlier ones.
    for (size_t i = 0; i < _moduleList.size(); ++i) _moduleList[i].module.reset();
    _moduleList.clear();
}

void ModuleManager::clean() {
    // Residents go after the ordinary modules, the last made first.
    stopAllModule();
    while (!_residents.empty()) _residents.pop_back();
}

void ModuleManager::addModule(std::string_view name, engine::Owned<Module> module) {
    if (getModule(name)) engine::fail("Module Has Exist {}", name);
    _moduleList.push_back({std::string(name), std::move(module)});
}

Module* ModuleManager::getModule(std::string_view name) const {
    const auto found = std::ranges::find(_moduleList, name, &Entry::name);
    return found == _moduleList.end() ? nullptr : found->module.get();
}

void ModuleManager::removeOpenView(game::BaseView& view) {
    if (const auto found = std::ranges::find(_openList, &view); found != _openList.end()) _openList.erase(found);
}

}  // namespace sys
