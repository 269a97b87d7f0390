#include "engine/base/Error.h"

#include <array>
#include <utility>

#define BOOST_STACKTRACE_DYN_LINK  // the library resolves addresses to files and lines; the header alone does not
#include <boost/core/demangle.hpp>
#include <boost/stacktrace.hpp>
#include <dlfcn.h>

#include "engine/base/Log.h"
#include "engine/base/LogValues.h"

namespace engine {
namespace {

constexpr size_t kMaxFrames = 48;

thread_local std::array<void*, kMaxFrames> lastThrowSite;
ErrorHook errorHook;

std::string currentMessage() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

// By the time a guard catches an exception its stack is gone. Standing in for the runtime's throw function records the
// stack of every throw, those of the standard library included.
extern "C" [[noreturn]] void recordThrow(void* exception, void* type, void (*destroy)(void*)) __asm__("__cxa_throw");

void recordThrow(void* exception, void* type, void (*destroy)(void*)) {
    static const auto runtimeThrow =
        reinterpret_cast<void (*)(void*, void*, void (*)(void*))>(dlsym(RTLD_NEXT, "__cxa_throw"));
    boost::stacktrace::safe_dump_to(1, lastThrowSite.data(), sizeof lastThrowSite);
    runtimeThrow(exception, type, destroy);
    std::terminate();
}

ErrorHook setErrorHook(ErrorHook hook) {
    return std::exchange(errorHook, std::move(hook));
}

void reportCurrentException() noexcept {
    const auto stack = boost::stacktrace::stacktrace::from_dump(lastThrowSite.data(), sizeof lastThrowSite);
    const ErrorReport report{currentMessage(), boost::stacktrace::to_string(stack)};
    try {
        if (errorHook) return errorHook(report);
    } catch (...) {
        logError("the error hook failed: {}", currentMessage());
    }
    logErrorWithTraceback(report.message, report.traceback);
}

std::string typeName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    const size_t lastSeparator = name.rfind("::", name.find('<'));
    return lastSeparator == std::string::npos ? name : name.substr(lastSeparator + 2);
}

}  // namespace engine
