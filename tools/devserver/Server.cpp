#include "devserver/Server.h"

namespace devserver {
namespace {

std::vector<void (*)(Server&)>& registeredFeatures() {
    static std::vector<void (*)(Server&)> features;
    return features;
}

}  // namespace

Server::Server(Options options) : _options(std::move(options)), _web(_options.webPort, _mutex) {
    // It listens on loopback only, so the development keys serve unless others are set.
    _options.settings.settleKeys({rootUrl()});
    std::filesystem::create_directories(_options.dataDir);
    for (const auto make : registeredFeatures()) make(*this);
    for (const auto& feature : _features) feature->start();
    _web.start();
}

Server::~Server() {
    _web.stop();
    for (const auto& feature : _features) feature->stop();
    while (!_features.empty()) _features.pop_back();
}

std::string Server::rootUrl() const {
    return _web.url(kRootPath) + "?app=quillet";
}

bool Server::isSigned(const native::Form& form, std::initializer_list<std::string_view> fields) const {
    return form.get("sign") == form.select(fields).signature(_options.settings.get("WebKey"));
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
