// The native settings: named texts that describe this build and its channel. Defaults come first, then the settings
// file, then the command line. Some are keys, so no value is ever logged or put in an error.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Strings.h"

namespace native {

class Settings {
public:
    Settings();

    /// Takes the members of a JSON object; numbers and flags become their texts. No such file is no error.
    void loadFile(const std::filesystem::path& file);
    /// Takes a command line's "Key=Value".
    void assign(std::string_view assignment);
    void set(std::string_view key, std::string_view value);

    /// Empty when the key is not set.
    std::string get(std::string_view key) const;

private:
    engine::StringMap<std::string> _values;
};

}  // namespace native
