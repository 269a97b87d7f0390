/*
 * Makes up a fixed list of 120 servers on the first call and answers lookups from it. Ids run from
 * 10001 to 10120 in list order, the last being the newest. The list does not change afterwards, so
 * pointers into it stay good while the program runs.
 */
#include "devserver/account/ServerList.h"

#include <algorithm>
#include <array>

namespace devserver {
namespace {

using enum proto::ServerStatusType;

constexpr uint32_t kFirstServerId = 10001;
constexpr std::array kPlaces{"青丘", "昆仑", "蓬莱", "瑶池", "云梦", "长白",
                             "洞庭", "太华", "东海", "姑苏", "巫山", "天墉"};
constexpr std::array kScenes{"烟雨", "初雪", "晚钟", "明月", "剑影", "流云", "听涛", "朝霞", "星河", "春晓"};
constexpr std::array kNewestFirst{NOTICE, RECOMMENDED, RECOMMENDED, RECOMMENDED, MODIFY};
constexpr size_t kBusyEvery = 3;

std::vector<ListedServer> makeServers() {
    const size_t count = kPlaces.size() * kScenes.size();
    std::vector<ListedServer> servers;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t age = count - 1 - i;
        const size_t place = i % kPlaces.size();
        // Each round of 12 places shifts the scenes by one, so no name repeats: i = 0 pairs place
        // 0 with scene 0, i = 12 pairs it with scene 1.
        const size_t scene = (place + i / kPlaces.size()) % kScenes.size();
        const auto usualStatus = i % kBusyEvery == 0 ? BUSY : SMOOTH;
        servers.push_back({.id = kFirstServerId + i,
                           .name = std::string(kPlaces[place]) + kScenes[scene],
                           .status = age < kNewestFirst.size() ? kNewestFirst[age] : usualStatus});
    }
    return servers;
}

}  // namespace

const std::vector<ListedServer>& listedServers() {
    static const std::vector<ListedServer> servers = makeServers();
    return servers;
}

const ListedServer* findListedServer(uint32_t id) {
    const auto found = std::ranges::find(listedServers(), id, &ListedServer::id);
    return found == listedServers().end() ? nullptr : &*found;
}

}  // namespace devserver
