/*
 * Keeps the settings as one JSON object in memory, read from the file once at construction. The
 * getters look only at that object; the setters go through `set`, which changes it and then writes
 * the whole file anew.
 */
#include "engine/io/UserDefault.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"

namespace engine {

namespace fs = std::filesystem;

UserDefault::UserDefault(fs::path file) : _file(std::move(file)) {
    // No file, as at a first start, is no corruption: the settings stay null until `set` makes an
    // object of them.
    if (std::error_code error; !fs::exists(_file, error)) return;
    // A file that cannot be read counts as an empty text, which is no JSON. One that holds a list
    // is refused too, since `set` needs an object.
    if (auto values = Json::tryParse(readFile(_file).value_or("")); values && values->isObject()) {
        _values = std::move(*values);
    } else {
        setCorruptFileAside();
    }
}

bool UserDefault::getBoolForKey(std::string_view key, bool fallback) const {
    const Json* value = _values.find(key);
    return value && value->isBool() ? value->asBool() : fallback;
}

int UserDefault::getIntegerForKey(std::string_view key, int fallback) const {
    const Json* value = _values.find(key);
    // The range is tested first because `asInt` throws.
    return value && value->isInteger() && std::in_range<int>(value->asInt64()) ? value->asInt() : fallback;
}

std::string UserDefault::getStringForKey(std::string_view key, std::string_view fallback) const {
    const Json* value = _values.find(key);
    return value && value->isString() ? value->asString() : std::string(fallback);
}

void UserDefault::setStringForKey(std::string_view key, std::string_view value) {
    // One invalid byte would make the whole file unreadable at the next start.
    set(key, toValidUtf8(value));
}

void UserDefault::set(std::string_view key, Json value) {
    if (const Json* held = _values.find(key); held && *held == value) return;
    _values.set(key, std::move(value));
    // The value stays in `_values` after a failure, so the next change writes it along.
    try {
        writeFileAtomically(_file, _values.dump(), fs::perms::owner_read | fs::perms::owner_write);
    } catch (const std::runtime_error& error) {
        logWarning("the settings were not saved: {}", error.what());
    }
}

void UserDefault::setCorruptFileAside() const {
    std::error_code error;
    std::string aside;
    // An earlier file is not overwritten: with `.corrupt-1` taken, the name becomes `.corrupt-2`.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.corrupt-{}", _file.string(), number);
    }
    fs::rename(_file, aside, error);
    logWarning("the settings file cannot be read; moving it to {}: {}", aside, error.message());
}

}  // namespace engine
