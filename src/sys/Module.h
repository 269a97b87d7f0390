// What the module registry makes at start, cleans at a restart and makes again: one for each feature.
#pragma once

#include <string_view>

#include "sys/Scoped.h"

namespace sys {

class Module : public Scoped {
public:
    /// Runs right after construction, so virtual calls and `instance` work in it.
    virtual void init() {}

protected:
    /// Undoes whatever the scope does not own. Runs once, when the module's owner lets go of it.
    virtual void clean() {}

    void onRetire() override;
};

/// Constructs a module and runs its `init`.
template <class T, class... Args>
engine::Owned<T> makeModule(Args&&... args) {
    auto module = engine::make<T>(std::forward<Args>(args)...);
    static_cast<Module&>(*module).init();
    return module;
}

using ModuleFactory = engine::Owned<Module> (*)();

void registerModuleFactory(std::string_view name, ModuleFactory factory);

/// Announces a feature's controller from its own source file, under its name in the start order:
///
///     const sys::ModuleRegistration<MailCtrl> kModule("mail");
template <class T>
struct ModuleRegistration {
    explicit ModuleRegistration(std::string_view name) {
        registerModuleFactory(name, []() -> engine::Owned<Module> { return makeModule<T>(); });
    }
};

}  // namespace sys
