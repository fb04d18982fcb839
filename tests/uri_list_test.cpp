/*
 * Checks which path firstLocalFile takes from a dropped URI list, using a table of lists and
 * expected paths, then one URI naming this machine's own host. Paths are compared as raw bytes, so
 * percent escapes must decode without any change of encoding, and an empty string means no usable
 * file.
 */
#include "platform/uri_list.h"

#include <gtest/gtest.h>

#include <unistd.h>

TEST(UriList, FirstLocalFileAsBytes)
{
    const struct {
        const char *what;
        std::string list;
        std::string path;
    } cases[] = {
        {"plain", "file:///home/ann/intro.avf\r\n", "/home/ann/intro.avf"},
        {"no line end", "file:///home/ann/intro.avf", "/home/ann/intro.avf"},
        {"Latin-1 byte", "file:///v/caf%E9%20intro.avf\r\n", "/v/caf\xE9 intro.avf"},
        {"UTF-8 bytes, lower-case hex", "file:///v/caf%c3%a9.avf\r\n", "/v/caf\xC3\xA9.avf"},
        {"'#', '%', '?' and a newline", "file:///v/a%23b%25c%3Fd%0Ae.avf\r\n", "/v/a#b%c?d\ne.avf"},
        {"localhost", "file://localhost/v/x.avf\r\n", "/v/x.avf"},
        {"no authority", "file:/v/x.avf\n", "/v/x.avf"},
        {"comments and other URIs first", "# a comment\r\nhttps://example.org/a.avf\r\n\r\nfile:///v/b.avf\r\nfile:///v/c.avf\r\n",
         "/v/b.avf"},
        {"upper-case scheme", "FILE:///v/x.avf\r\n", "/v/x.avf"},
        {"empty list", "", ""},
        {"only comments", "# file:///v/x.avf\r\n", ""},
        {"no file URI", "https://example.org/a.avf\r\nsmb://server/share/b.avf\r\n", ""},
        {"another machine", "file://elsewhere.example/v/x.avf\r\n", ""},
        {"malformed percent", "file:///v/x%G1.avf\r\nfile:///v/y.avf\r\n", ""},
        {"percent at the end", "file:///v/x.avf%2\r\n", ""},
        {"encoded zero byte", "file:///v/x%00.avf\r\n", ""},
        {"a query", "file:///v/x.avf?y\r\n", ""},
        {"a fragment", "file:///v/x.avf#y\r\n", ""},
        {"a relative path", "file:x.avf\r\n", ""},
    };
    // In "malformed percent" a valid y.avf follows the bad URI, yet the result is empty: a broken
    // local URI ends the search, while comments and https URIs are passed over.
    for (const auto &c : cases)
        EXPECT_EQ(firstLocalFile(c.list), c.path) << c.what;

    // One byte less than the buffer is offered, so the name stays zero-terminated even if
    // gethostname cuts it short.
    char host[256] = {};
    ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
    EXPECT_EQ(firstLocalFile("file://" + std::string(host) + "/v/x.avf\r\n"), "/v/x.avf");
}
