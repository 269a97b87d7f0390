// Any console line gives each client command's arguments without reading past the line, and the commands that touch
// nothing outside the console's own state answer every line.
#include "game/chat/GMClientCommands.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "support/ShippedTables.h"

namespace Commands = game::GMClientCommands;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogLevel(engine::LogLevel::Off);
    support::loadShippedTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(bytes), size);
    if (const auto number = Commands::firstNumber(line); number && *number < 0) std::abort();
    if (const auto three = Commands::threeNumbers(line)) {
        for (const int number : *three) {
            if (number < 0) std::abort();
        }
    }
    const std::string_view rest = Commands::tail(line);
    if (!rest.empty() && rest.data() + rest.size() != line.data() + line.size()) std::abort();
    if (Commands::findItems(rest).empty()) std::abort();
    if (Commands::runClientCmd("没有的命令", line) != Commands::kDone) std::abort();
    return 0;
}
