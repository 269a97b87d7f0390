// Errors end a callback, never the process: code throws, and the guard around each callback from the engine hands the
// exception to the error hook.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include <fmt/format.h>

namespace engine {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::vformat(format, fmt::make_format_args(args...)));
}

struct ErrorReport {
    std::string message;
    std::string traceback;  ///< One frame a line, starting where the exception was thrown.
};

using ErrorHook = std::function<void(const ErrorReport&)>;

/// Installs the hook and returns the one it replaces. Without a hook, errors are logged.
ErrorHook setErrorHook(ErrorHook hook);

/// Hands the exception being handled to the error hook. Call it from a catch block only.
void reportCurrentException() noexcept;

/// Runs `callback`; an exception ends it and goes to the error hook. Returns whether it ran to its end.
template <class F>
bool guarded(F&& callback) noexcept {
    try {
        std::forward<F>(callback)();
        return true;
    } catch (...) {
        reportCurrentException();
        return false;
    }
}

/// A class's name without its namespaces, for messages.
std::string typeName(const std::type_info& type);

}  // namespace engine
