/*
 * Feeds hand-made lists of drawn elements to ui_faults and compares the faults it reports. The
 * lists are in drawing order, which matters once a panel covers what came before it, and an
 * element's path tells which button it belongs to. One test adds a single flaw at a time to a tidy
 * screen; the other covers a flawed screen with a panel of two opacities.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/render/ui_report.h"

using quarnel::render::DrawnUi;
using quarnel::render::ui_faults;
using Kind = DrawnUi::Kind;

namespace ui_report_test {

// Only the text helper can set `fits`; the others pass true, so they never raise a fault about
// length.
DrawnUi text(engine::Rect r, std::string path, std::string words = "words", bool fits = true) {
    return {Kind::text, r, std::move(path), std::move(words), fits, 1};
}
DrawnUi button(engine::Rect r, std::string path) { return {Kind::button, r, std::move(path), {}, true, 1}; }
DrawnUi panel(engine::Rect r, std::string path, float opacity) {
    return {Kind::panel, r, std::move(path), {}, true, opacity};
}
DrawnUi icon(engine::Rect r, std::string path) { return {Kind::icon, r, std::move(path), "money", true, 1}; }

}  // namespace ui_report_test

TEST(UiReport, FindsWhatAPlayerWouldCallAFault) {
    using namespace ui_report_test;
    // A tidy HUD on a 400 x 300 screen: a counter with its icon, a labelled
    // button and one with an icon, a panel behind a text.
    const std::vector<DrawnUi> tidy{panel({0, 250, 200, 50}, "Hud/Counter", 0.6f),
                                    icon({4, 255, 40, 40}, "Hud/Counter/Icon"),
                                    text({50, 255, 100, 40}, "Hud/Counter/Value", "1200"),
                                    button({250, 10, 140, 40}, "Hud/Buy"),
                                    text({260, 15, 120, 30}, "Hud/Buy/Label", "Buy"),
                                    button({350, 250, 40, 40}, "Hud/Pause"),
                                    icon({355, 255, 30, 30}, "Hud/Pause/Icon")};
    // The base must be clean, or the count of one fault below would say nothing about the element
    // added.
    EXPECT_EQ(ui_faults(tidy, 400, 300), std::vector<std::string>{});

    struct Case {
        const char* what;
        std::vector<DrawnUi> more;
        const char* fault;  // a part of the one fault found
    };
    // Each addition breaks one rule and keeps the others: the button over Buy has its own icon, so
    // it isn't bare as well. Hud/Blank2/Label begins with the letters of Hud/Blank but isn't under
    // it, so a bare comparison of prefixes would miss that fault. The far text ends at 380 + 40 =
    // 420 on a screen 400 wide.
    const Case cases[] = {
        {"text over text",
         {text({60, 260, 80, 20}, "Hud/Other", "Call the moto")},
         "text '1200' (Hud/Counter/Value) overlaps text 'Call the moto'"},
        {"a bare button", {button({10, 10, 80, 40}, "Hud/Bare")}, "(Hud/Bare) has no label or icon"},
        {"a label of another button",
         {button({10, 60, 80, 40}, "Hud/Blank"), text({10, 110, 80, 40}, "Hud/Blank2/Label")},
         "(Hud/Blank) has no label or icon"},
        {"off the screen", {text({380, 100, 40, 20}, "Hud/Far", "Far")}, "'Far' (Hud/Far) leaves the screen"},
        {"too long", {text({150, 100, 40, 20}, "Hud/Long", "Long", false)}, "does not fit its box"},
        {"buttons on buttons",
         {button({240, 20, 60, 60}, "Hud/Over"), icon({250, 70, 20, 8}, "Hud/Over/Icon")},
         "button (Hud/Buy) overlaps button (Hud/Over)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<DrawnUi> drawn = tidy;
        drawn.insert(drawn.end(), c.more.begin(), c.more.end());
        const auto faults = ui_faults(drawn, 400, 300);
        // Exactly one, so a flaw reported twice or a false alarm fails too.
        ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "" : faults[0]);
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
}

TEST(UiReport, WhatANearlyOpaquePanelCoversLaterIsNotLookedAt) {
    using namespace ui_report_test;
    // These share the area from 20 to 110 across and 12 to 30 up, a fault as long as both can be
    // seen.
    const std::vector<DrawnUi> under{text({10, 10, 100, 20}, "Hud/A", "A"), text({20, 12, 100, 20}, "Hud/B", "B")};
    std::vector<DrawnUi> paused = under;
    paused.push_back(panel({0, 0, 400, 300}, "Pause/Shade", 0.95f));
    // Drawn after the shade, so it lies on top and is still looked at.
    paused.push_back(text({100, 100, 200, 40}, "Pause/Shade/Title", "Paused"));
    EXPECT_EQ(ui_faults(paused, 400, 300), std::vector<std::string>{});
    // A see-through shade hides nothing.
    paused[2].opacity = 0.5f;
    // Index 2 is the shade, behind the two texts. At half opacity their overlap shows through and
    // counts again.
    EXPECT_EQ(ui_faults(paused, 400, 300).size(), 1u);
}
