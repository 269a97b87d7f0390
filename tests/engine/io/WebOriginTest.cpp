#include <gtest/gtest.h>

#include "engine/io/HttpClient.h"

namespace engine {
namespace {

TEST(WebOrigin, NamesSchemeHostAndPortWhateverElseTheAddressHolds) {
    for (const auto& [url, origin] : {
             std::pair{"http://127.0.0.1:8080/admin?act_mod=login", "http://127.0.0.1:8080"},
             {"HTTPS://Example.com/path", "https://example.com:443"},
             {"http://example.com", "http://example.com:80"},
             {"https://example.com:443#part", "https://example.com:443"},
             {"http://user:secret@example.com:81/", "http://example.com:81"},
             {"http://[::1]:9000/x", "http://[::1]:9000"},
             {"http://[::1]/", "http://[::1]:80"},
             {"http://", ""},
             {"http://[::1", ""},
             {"ftp://example.com/", ""},
             {"", ""},
         }) {
        EXPECT_EQ(webOrigin(url), origin) << url;
    }
}

}  // namespace
}  // namespace engine
