#include "data/table/AsyncLoad.h"

#include <atomic>
#include <optional>

#include "data/table/Table.h"
#include "engine/base/Error.h"

namespace config {
namespace {

std::atomic<bool> loading = false;
thread_local bool isLoader = false;

void endLoading(std::future<Lang::Pending>& texts) {
    if (texts.valid()) texts.wait();
    loading = false;
}

}  // namespace

#ifndef NDEBUG
void detail::checkReadable() {
    if (loading && !isLoader) engine::fail("a table was read while the tables load on a worker");
}
#endif

AsyncLoad::AsyncLoad(const engine::Files& files) {
    if (loading.exchange(true)) engine::fail("the tables are loading already");
    try {
        _texts = std::async(std::launch::async, [&files] {
            isLoader = true;
            Lang::Pending texts = lang.readAll(files);
            detail::loadTables(files);
            return texts;
        });
    } catch (...) {
        loading = false;  // no worker could be started
        throw;
    }
}

AsyncLoad::~AsyncLoad() {
    if (_texts.valid()) endLoading(_texts);
}

void AsyncLoad::finish() {
    std::optional<Lang::Pending> texts;
    std::optional<std::string> failure;
    try {
        texts = _texts.get();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    endLoading(_texts);
    // Thrown again on this thread, so that the error's report gives the stack of the start that waited for it.
    if (failure) engine::fail("{}", *failure);
    lang.install(std::move(*texts));
}

}  // namespace config
