#include "devserver/Server.h"

#include <algorithm>
#include <ctime>
#include <iterator>

#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "native/Secrets.h"

namespace devserver {
namespace {

/// Where the web port of the last run on this data is kept.
constexpr std::string_view kWebPortFile = "web-port";

std::vector<void (*)(Server&)>& registeredFeatures() {
    static std::vector<void (*)(Server&)> features;
    return features;
}

// The client remembers passwords for one address, so the address stays from run to run while the port is free.
uint16_t lastWebPort(const Options& options) {
    const auto text = engine::readFile(options.dataDir / kWebPortFile);
    return engine::parseNumber<uint16_t>(text.value_or("")).value_or(0);
}

}  // namespace

Server::Server(Options options) : _options(std::move(options)), _web(_options.webPort, _mutex, lastWebPort(_options)) {
    // It listens on loopback only, so the development keys serve unless others are set.
    _options.settings.settleKeys({rootUrl()});
    std::filesystem::create_directories(_options.dataDir);
    engine::writeFileAtomically(_options.dataDir / kWebPortFile, std::to_string(_web.port()));
    for (const auto make : registeredFeatures()) make(*this);
    for (const auto& feature : _features) feature->start();
    _web.start();
}

Server::~Server() {
    if (!_stopped) stop();
    while (!_features.empty()) _features.pop_back();
}

std::vector<std::filesystem::path> Server::stop() {
    _stopped = true;
    _web.stop();
    std::vector<std::filesystem::path> unsaved;
    for (const auto& feature : _features) {
        feature->stop();
        std::ranges::move(feature->unsaved(), std::back_inserter(unsaved));
    }
    return unsaved;
}

std::string Server::rootUrl() const {
    return _web.url(kRootPath) + "?app=quillet";
}

int64_t Server::webTime() const {
    constexpr int64_t kSecondsPerDay = 86400;
    return std::time(nullptr) + int64_t{_options.shiftDays} * kSecondsPerDay;
}

bool Server::isSigned(const native::Form& form, std::initializer_list<std::string_view> fields) const {
    const std::string sign = form.get("sign");
    return !sign.empty() && native::equalSecrets(sign, form.select(fields).signature(_options.settings.get("WebKey")));
}

void Server::registerFeature(void (*make)(Server&)) {
    registeredFeatures().push_back(make);
}

Feature* Server::find(std::type_index type) const {
    for (const auto& entry : _features) {
        if (Feature& feature = *entry; type == typeid(feature)) return &feature;
    }
    return nullptr;
}

}  // namespace devserver
