// The native settings: named texts that describe this build and its channel. Defaults come first, then the settings
// file, then the command line. Some are keys, so no value is ever logged or put in an error.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/Strings.h"

namespace native {

/// The keys that the development server and a client that plays on it share. Anyone may read them here, so they
/// serve only where every address stays on this machine.
inline constexpr std::string_view kDevelopmentWebKey = "development-web-key";
inline constexpr std::string_view kDevelopmentLoginKey = "development-login-key";

class Settings {
public:
    Settings();

    /// Takes the members of a JSON object; numbers and flags become their texts. No such file is no error.
    void loadFile(const std::filesystem::path& file);
    /// Takes a command line's "Key=Value".
    void assign(std::string_view assignment);
    void set(std::string_view key, std::string_view value);
    /// Gives `WebKey` and `LoginKey` the development values when they are unset and each of `roots` is empty or on
    /// this machine; with a root elsewhere an unset key is an error, since a release must bring its own.
    void settleKeys(std::initializer_list<std::string_view> roots);

    /// Empty when the key is not set.
    std::string get(std::string_view key) const;

private:
    engine::StringMap<std::string> _values;
};

}  // namespace native
