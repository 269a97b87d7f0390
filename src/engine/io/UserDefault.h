// The player's small settings, by key, in one JSON file that only the player can read. Each change is saved at once.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Singleton.h"
#include "engine/io/Json.h"

namespace engine {

class UserDefault : public Singleton<UserDefault> {
public:
    /// A corrupt `file` is set aside under another name, and the settings start empty.
    explicit UserDefault(std::filesystem::path file);

    /// A key that is absent, or holds another kind of value, reads as `fallback`.
    bool getBoolForKey(std::string_view key, bool fallback = false) const;
    int getIntegerForKey(std::string_view key, int fallback = 0) const;
    std::string getStringForKey(std::string_view key, std::string_view fallback = {}) const;

    /// When the file cannot be written, that is logged and the value holds for this run.
    void setBoolForKey(std::string_view key, bool value) { set(key, value); }
    void setIntegerForKey(std::string_view key, int value) { set(key, value); }
    void setStringForKey(std::string_view key, std::string_view value);

private:
    void set(std::string_view key, Json value);
    void setCorruptFileAside() const;

    std::filesystem::path _file;
    Json _values;
};

}  // namespace engine
