// The development server: a local stand-in for the web services and the game server. It runs on its own threads from
// construction to destruction, and is made of features that announce themselves from their own files:
//
//     class Reports : public Feature {
//     public:
//         explicit Reports(Server& server) { server.web().addAction("app_open", ...); }
//     };
//     const FeatureRegistration<Reports> registration;
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>

#include "devserver/WebServer.h"
#include "native/Settings.h"

namespace devserver {

struct Options {
    uint16_t port = 0;  ///< The game server's; like `webPort`, 0 takes any free one.
    uint16_t webPort = 0;
    size_t bots = 0;                   ///< How many made-up players wander through the world.
    bool veteran = false;              ///< New roles start far into the game.
    bool gm = false;                   ///< Every local account may give the game master's commands.
    std::vector<int> activities;       ///< Activities run from the start, for the length of their hours.
    uint32_t bossRespawnSeconds = 0;   ///< Every boss comes back this long after its death; 0 keeps each one's own.
    int shiftDays = 0;                 ///< The server's clock runs so many days ahead.
    uint32_t ladderSeasonSeconds = 0;  ///< A ladder season lasts so long; 0 keeps the table's days.
    std::filesystem::path dataDir;     ///< Accounts, roles and reports are kept here.
    std::filesystem::path packageDir;  ///< The content that is offered as the newest version.
    double stopRetrySeconds = 30;      ///< How long a stop goes on trying to write the files that fail.
    native::Settings settings;         ///< Its keys must be the client's.
};

class Feature {
public:
    Feature() = default;
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;
    virtual ~Feature() = default;

    /// For a feature with a thread of its own: called once all features are made, and before any is destroyed.
    virtual void start() {}
    virtual void stop() {}
    /// After `stop`: the files of what the feature could not save.
    virtual std::vector<std::filesystem::path> unsaved() const { return {}; }
};

class Server {
public:
    static constexpr const char* kRootPath = "/root";

    explicit Server(Options options);
    /// Stops, unless `stop` has.
    ~Server();

    /// Ends the serving: the web side, then each feature. Gives the files that a feature could not save, which are
    /// lost unless their next start finds room.
    std::vector<std::filesystem::path> stop();

    /// What the client takes as `--root-url`.
    std::string rootUrl() const;
    const Options& options() const { return _options; }
    WebServer& web() { return _web; }
    /// Guards the state of all features. Web handlers hold it already; any other thread locks it itself.
    std::mutex& mutex() { return _mutex; }

    /// The web side's clock in seconds, which runs as many days ahead as the game server's. The root reply gives it,
    /// and the client signs the time of its web requests on it.
    int64_t webTime() const;

    /// Whether the "sign" of `form` is the signature of the named fields, in that order, under the web key.
    bool isSigned(const native::Form& form, std::initializer_list<std::string_view> fields) const;

    /// The feature of that class, made on first use, so that one may ask for another in its constructor.
    template <std::derived_from<Feature> T>
    T& feature() {
        Feature* made = find(typeid(T));
        return static_cast<T&>(made ? *made : *_features.emplace_back(std::make_unique<T>(*this)));
    }

    /// Use `FeatureRegistration`.
    static void registerFeature(void (*make)(Server&));

private:
    Feature* find(std::type_index type) const;

    Options _options;
    std::mutex _mutex;
    WebServer _web;
    std::vector<std::unique_ptr<Feature>> _features;  ///< Each after those that it asked for.
    bool _stopped = false;
};

template <class T>
struct FeatureRegistration {
    FeatureRegistration() {
        Server::registerFeature([](Server& server) { server.feature<T>(); });
    }
};

}  // namespace devserver
