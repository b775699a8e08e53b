/*
 * Checks which links DesktopUrlOpener accepts and exactly what it hands to the opener program,
 * then how ListedApps chooses between launching an app and opening its store link. The opener is a
 * small script that appends its arguments to a text file, which the tests compare as a whole, so
 * an extra launch or a split argument shows up as a changed record. The ListedApps test needs no
 * process, because RecordingUrlOpener keeps the links in memory.
 */
#include "platform/services/desktop_url_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/files/fs.h"
#include "platform/services/listed_apps.h"
#include "tests/engine/files/temp_dir.h"

namespace wy::services {
namespace {

class UrlOpenerTest : public wy::testing::TempDirTest {
protected:
    // A stand-in opener that writes each argument it gets on a line of its own.
    std::string recorder() {
        std::string script = path("opener.sh");
        // The quoted "$@" keeps each argument whole, so a link that arrived in two parts would
        // leave two lines. Appending lets several launches share one record.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '"
                              << path("args.txt") << "'; done\n";
        // A file made by ofstream has no execute permission, and without it the script could not
        // be started.
        chmod(script.c_str(), 0755);
        return script;
    }
    // The file appears with the first recorded argument, so an empty result also means that no
    // opener has written yet.
    std::string args() { return files::read_file(path("args.txt")).value_or(""); }
    // Each opener runs on its own; waiting after each keeps the record in the order asked.
    bool open_and_wait(DesktopUrlOpener& opener, const std::string& url) {
        bool opened = opener.open(url);
        opener.wait();
        return opened;
    }
};

TEST_F(UrlOpenerTest, TheLinkIsOneArgumentAndNoShellSeesIt) {
    DesktopUrlOpener opener(recorder());
    // Holds a command substitution, backquotes, a semicolon, an ampersand and a pipe: a shell that
    // read it unquoted would change or cut the recorded line.
    std::string tricky = "https://example.org/a?b=$(touch%20" + path("pwned") + ")&c=`id`;x|y";
    ASSERT_TRUE(open_and_wait(opener, tricky));
    ASSERT_TRUE(open_and_wait(opener, "mailto:support@example.org?subject=Hi"));
    EXPECT_EQ(args(), tricky + "\nmailto:support@example.org?subject=Hi\n");
    EXPECT_FALSE(files::file_exists(path("pwned")));
}

TEST_F(UrlOpenerTest, OnlyWebMailAndStoreLinksAreOpened) {
    DesktopUrlOpener opener(recorder());
    // Besides foreign schemes, the list has a leading dash that a program could take for an
    // option, a space and a newline inside a link, and web and mail schemes with nothing usable
    // after them.
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "-x https://a.test", "https://a.test/ b",
          "https://a.test/\nb", "ftp://a.test", "", "http:nothing", "mailto:", "/bin/sh"}) {
        EXPECT_FALSE(opener.open(url)) << url;
    }
    for (const char* url : {"http://a.test/", "HTTPS://a.test/x", "store:details?id=com.maker.a"}) {
        EXPECT_TRUE(open_and_wait(opener, url)) << url;
    }
    // The upper-case scheme is accepted and passed on unchanged, and none of the refused links has
    // left a line.
    EXPECT_EQ(args(), "http://a.test/\nHTTPS://a.test/x\nstore:details?id=com.maker.a\n");
}

TEST_F(UrlOpenerTest, AMissingOpenerIsAFailureNotACrash) {
    DesktopUrlOpener opener(path("no-such-opener"));
    EXPECT_FALSE(opener.open("https://a.test/"));
}

TEST(ListedApps, InstalledAppsLaunchOthersOpenTheirStorePage) {
    RecordingUrlOpener urls;
    ListedApps apps(urls, {.installed = {"com.maker.trucks"}});
    EXPECT_TRUE(apps.is_installed("com.maker.trucks"));
    EXPECT_FALSE(apps.is_installed("com.maker.farm"));
    EXPECT_TRUE(apps.launch("com.maker.trucks"));
    // Launching the installed app succeeds without touching the opener; the next launch, of an app
    // not installed, adds the store link.
    EXPECT_TRUE(urls.opened.empty());
    EXPECT_TRUE(apps.launch("com.maker.farm"));
    EXPECT_EQ(urls.opened, std::vector<std::string>{"store:details?id=com.maker.farm"});
    // Put into the store link, this id would add a second query parameter, y=1, so it has to be
    // refused.
    EXPECT_FALSE(apps.launch("com.x&y=1"));
    EXPECT_FALSE(apps.launch(""));
    EXPECT_EQ(urls.opened.size(), 1u);
}

}  // namespace
}  // namespace wy::services
