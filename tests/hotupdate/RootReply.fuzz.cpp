// Any text, as the root address's reply: it is refused, or it gives a package address and a time that is safe to
// calculate with.
#include "hotupdate/RootReply.h"

#include <cstdlib>

namespace {

void check(std::string_view text) {
    const auto reply = hotupdate::RootReply::parse(text);
    if (reply && (reply->time < 0 || reply->time > int64_t{1'000'000'000'000})) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    check(input);
    // A short run would seldom spell the two members that a reply needs.
    check(R"({"packageUrl": "http://a/", "time": )" + input);
    check(R"({"packageUrl": "http://a/", "time": 5, )" + input);
    return 0;
}
