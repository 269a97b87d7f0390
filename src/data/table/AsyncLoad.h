// `config::loadAll` on a worker, for a start that has frames to show meanwhile.
#pragma once

#include <future>

#include "data/cfg/Lang.h"

namespace engine {
class Files;
}

namespace config {

/// The worker loads every table and checks their references, and reads the full texts aside, while this thread goes
/// on showing the start-up texts. Until `finish`, the tables are the worker's alone: in a debug build, a read of a
/// table's rows on any other thread throws.
class AsyncLoad {
public:
    /// `files` must outlast the load.
    explicit AsyncLoad(const engine::Files& files);
    AsyncLoad(const AsyncLoad&) = delete;
    AsyncLoad& operator=(const AsyncLoad&) = delete;
    /// Waits for the worker if `finish` did not.
    ~AsyncLoad();

    /// Waits for the worker and puts the full texts in place. Throws, with its message, what the load threw, and then
    /// leaves the start-up texts and tables as loaded as the worker left them.
    void finish();

private:
    std::future<Lang::Pending> _texts;
};

}  // namespace config
