/*
 * Checks which addresses is_supported_url accepts, and that file_url and file_url_path undo each
 * other.
 */
#include "platform/net/url.h"

#include <gtest/gtest.h>

namespace wy::net {
namespace {

TEST(Url, OnlyHttpHttpsAndFileAreFetched) {
    struct Case {
        const char* url;
        bool supported;
    } cases[] = {
        {"http://127.0.0.1/x", true},
        {"HTTPS://example.test/", true},
        {"file:///tmp/a", true},
        {"", false},
        {"ftp://host/file", false},
        {"http:/one-slash", false},
        {"http://", false},
        {"/tmp/plain/path", false},
        {"javascript:alert(1)", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_supported_url(c.url), c.supported) << c.url;
}

TEST(Url, FileUrlsKeepAnyPath) {
    // Spaces, percent signs, non-ASCII letters, '#' and '?' have a meaning of their own or are not
    // allowed in a URL, so they show whether escaping and unescaping match.
    for (std::string path : {"/tmp/packs", "/tmp/with space/and%percent", "/tmp/ünï/#?"}) {
        std::string url = file_url(path);
        EXPECT_EQ(url.find(' '), std::string::npos) << url;
        EXPECT_EQ(file_url_path(url), path) << url;
    }
    EXPECT_EQ(file_url_path("http://127.0.0.1/x"), std::nullopt);
}

}  // namespace
}  // namespace wy::net
