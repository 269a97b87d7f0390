// Owns the runtime managers, each made after those it uses. It lasts as long as the process.
#pragma once

#include <memory>

namespace sys {

class Runtime {
public:
    Runtime();
    ~Runtime();

    /// Starts the main loop and the managers that the modules stand on.
    void start();
    /// Ends the modules and empties the screen, while the managers are there to take back their timers and sheets.
    void stop();

private:
    struct Managers;
    std::unique_ptr<Managers> _managers;
};

}  // namespace sys
