// The base of everything that listens and waits: controllers, views, templates, figures. What it starts through these
// methods belongs to its scope, so it keeps no handles and writes no code to unsubscribe.
//
// Wherever a function is asked for, a method of the object will do: `addTimer(1000, &MailView::tick, sys::kRepeat)`. A
// method is one callback however often it is named, so a second timer for it restarts the first and `removeTimer`
// finds it; each lambda is a callback of its own.
#pragma once

#include "engine/base/Object.h"
#include "sys/Scope.h"

namespace sys {

class Scoped : public engine::Object {
public:
    Scope& scope() { return _scope; }

protected:
    template <class... Args, class F>
    EventData listen(const Event<Args...>& event, F listener) {
        return _scope.listen(event, bind(listener), identify(listener));
    }

    template <class F>
    TimerId addTimer(double ms, F callback, const TimerOptions& options = {}) {
        return _scope.addTimer(ms, toCallback(std::move(callback)), options);
    }
    template <class F>
    TimerId addFrame(int frames, F callback, const TimerOptions& options = {}) {
        return _scope.addFrame(frames, toCallback(std::move(callback)), options);
    }
    template <class Method, class C>
    void removeTimer(Method C::*method) {
        Scope::removeTimer(identify(method));
    }
    void removeTimer(TimerId id) { Scope::removeTimer(id); }

    /// Wraps a completion so that it does nothing once the scope has ended.
    template <class F>
    auto guard(F completion) {
        return _scope.guard(bind(std::move(completion)));
    }

    /// A method bound to this object; any other function as it is.
    template <class F>
    auto bind(F function) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            return bindMethod(function);
        } else {
            return function;
        }
    }

    void onRetire() override { _scope.end(); }

private:
    template <class Method, class C>
    auto bindMethod(Method C::*method) {
        return [self = &engine::checkedCast<C>(*this),
                method]<class... Args>(Args&&... args) -> std::invoke_result_t<Method C::*, C*, Args...> {
            return (self->*method)(std::forward<Args>(args)...);
        };
    }

    template <class F>
    CallbackId identify(const F& function) const {
        if constexpr (std::is_member_function_pointer_v<F>) {
            return {this, function};
        } else {
            return {};
        }
    }

    template <class F>
    Callback<> toCallback(F function) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            return {bind(function), identify(function)};
        } else {
            return function;
        }
    }

    Scope _scope;
};

}  // namespace sys
