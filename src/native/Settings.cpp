#include "native/Settings.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Json.h"

namespace native {

Settings::Settings()
    : _values{
          {"AppVersion", "1"},           {"PlatformVersion", "1"},  {"ReleasePlatformID", "0"},
          {"NeedRequestAllUrl", "true"}, {"OpenHotUpdate", "true"},
      } {}

void Settings::settleKeys(std::initializer_list<std::string_view> roots) {
    const bool staysOnThisMachine =
        std::ranges::all_of(roots, [](std::string_view root) { return root.empty() || engine::isLoopbackUrl(root); });
    for (const auto& [key, developmentValue] :
         {std::pair{"WebKey", kDevelopmentWebKey}, {"LoginKey", kDevelopmentLoginKey}}) {
        if (!get(key).empty()) continue;
        if (!staysOnThisMachine)
            engine::fail("the setting {} must be set for a root address outside this machine", key);
        set(key, developmentValue);
    }
}

void Settings::loadFile(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return;
    const auto text = engine::readFile(file);
    if (!text) engine::fail("cannot read {}", file.string());
    const auto document = engine::Json::parse(*text, file.string());
    if (!document.isObject()) engine::fail("{}: the settings must be a JSON object", file.string());
    for (const auto& [key, value] : document.asObject()) {
        const auto setting = value.toText();
        if (!setting) engine::fail("{}: the setting {} must be a text, a number or a flag", file.string(), key);
        set(key, *setting);
    }
}

void Settings::assign(std::string_view assignment) {
    const size_t equals = assignment.find('=');
    if (equals == 0 || equals == std::string_view::npos) engine::fail("a setting must be given as Key=Value");
    set(assignment.substr(0, equals), assignment.substr(equals + 1));
}

void Settings::set(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), value);
}

std::string Settings::get(std::string_view key) const {
    const auto value = _values.find(key);
    return value == _values.end() ? std::string() : value->second;
}

}  // namespace native
