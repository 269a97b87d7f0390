// How the log writes the values that it quotes, for the few places that write a log line or a log file themselves.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// `text` with every control character and invalid byte written as "\x0a", line breaks and tabs too, so that what a
/// server or a file said can neither drive the terminal nor start a line that looks like the log's own.
std::string escapeLogValue(std::string_view text);

/// Logs an error's message as a value, followed by its traceback, which the program wrote itself, over several lines.
void logErrorWithTraceback(std::string_view message, std::string_view traceback);

}  // namespace engine
