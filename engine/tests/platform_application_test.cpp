/*
 * Checks that the application opens well-formed https links alone, logs each refusal on a single
 * line and records a request to quit. The tests read results back from the world's log and from
 * the service's own list and flags, each on a new world.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/platform/application.h"

using namespace engine;

TEST(ApplicationTest, OpensOnlyWebLinksAndRecordsThem) {
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme matches in either case, and a host must follow the two slashes. A space or line
    // break refuses the whole link.
    const Case cases[] = {
        {"https://play.example.com/store/apps/details?id=quarnel", true},
        {"http://example.com", false},
        {"HTTPS://EXAMPLE.COM/path", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=quarnel", false},
        {"https://", false},
        {"https:///path-without-host", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--option", false},
        {"--help", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // A new world for each row keeps the log and the list of opened links down to this row's
        // result.
        World world;
        Application& app = world.service<Application>();
        EXPECT_EQ(app.open_link(c.url), c.opens) << c.url;
        if (c.opens) {
            EXPECT_TRUE(world.log().contains(std::string("open link: ") + c.url)) << c.url;
            EXPECT_EQ(app.opened_links(), std::vector<std::string>{c.url});
        } else {
            EXPECT_TRUE(world.log().contains("only https links open")) << c.url;
            EXPECT_TRUE(app.opened_links().empty());
        }
    }
}

TEST(ApplicationTest, RefusedLinkIsLoggedOnOneLine) {
    World world;
    // Copied raw into the log, the line break would make the second half look like an entry of its
    // own.
    world.service<Application>().open_link("ftp://a\nfake: line");
    ASSERT_EQ(world.log().lines().size(), 1u);
    EXPECT_EQ(world.log().lines()[0].text.find('\n'), std::string::npos);
}

TEST(ApplicationTest, QuitSetsTheFlagAndTheEditorFlagStartsOff) {
    World world;
    Application& app = world.service<Application>();
    EXPECT_FALSE(app.in_editor());
    EXPECT_FALSE(app.quit_requested());
    app.quit();
    EXPECT_TRUE(app.quit_requested());
}
