// What the root address says about this installation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hotupdate {

struct RootReply {
    std::string adminUrl;
    std::string packageUrl;
    std::optional<double> appVer;  ///< The newest version of the application.
    std::string appDown;           ///< Where to get it.
    int64_t time = 0;
    std::optional<int> cid;
    bool is_test = false;
    std::string voice_up;
    std::string voice_down;

    /// None unless `text` is a JSON object with a package address and a time. Numbers may come as texts.
    static std::optional<RootReply> parse(std::string_view text);
};

}  // namespace hotupdate
