#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menukit/pavo_floating.h"
#include "game/tests/menukit_fixture.h"

namespace {

// A floating group: an opaque image, a half-transparent text below it and an
// image that is inactive when the group starts.
struct Group : menukit_testing::MenuWorld {
    engine::SceneObject* root = nullptr;
    engine::Image* image = nullptr;
    engine::Text* text = nullptr;
    engine::Image* late = nullptr;
    Pavo_Floating* floating = nullptr;

    Group() {
        world.scenes().create_scene("menu");
        root = &world.create_object("Header");
        image = &root->add_component<engine::Image>();
        image->color = {0.2f, 0.4f, 0.8f, 1};
        engine::SceneObject& title = world.create_object("Title");
        title.set_parent(root, false);
        text = &title.add_component<engine::Text>();
        text->color = {1, 1, 1, 0.5f};
        engine::SceneObject& badge = world.create_object("Badge");
        badge.set_parent(root, false);
        late = &badge.add_component<engine::Image>();
        late->color.a = 0.7f;
        badge.set_active(false);
        floating = &root->add_component<Pavo_Floating>();
        frame();
        badge.set_active(true);
    }
    void show(bool choice) {
        engine::Value v = choice;
        world.invoke(*floating, "ShowHideFloating", &v);
    }
};

// The factors a fade applies, one frame each: summed in single precision,
// the last step lands just above 1 and exactly 1 follows in the same frame.
std::vector<float> fade_factors() {
    std::vector<float> out;
    float f = 0.05f;
    for (;;) {
        out.push_back(f);
        if (f >= 1) break;
        f += 0.05f;
    }
    return out;
}

}  // namespace

TEST(PavoFloating, AFadeMakesTwentyOneAlphaChangesAndEndsAtTheRecordedAlpha) {
    std::vector<float> factors = fade_factors();
    ASSERT_EQ(factors.size(), 20u);
    ASSERT_GT(factors.back(), 1.0f);  // the overshoot that the closing change takes back

    Group g;
    g.show(true);
    EXPECT_EQ(g.image->color.a, 1);  // the first wait keeps the alpha it was left with
    for (std::size_t i = 0; i + 1 < factors.size(); ++i) {
        g.frame();
        EXPECT_EQ(g.image->color.a, factors[i]) << "step " << i + 1;
        EXPECT_EQ(g.text->color.a, 0.5f * factors[i]) << "step " << i + 1;
    }
    g.frame();  // the twentieth step and the closing one
    EXPECT_EQ(g.image->color, (engine::Color{0.2f, 0.4f, 0.8f, 1}));
    EXPECT_EQ(g.text->color.a, 0.5f);
    g.frames(5);
    EXPECT_EQ(g.text->color.a, 0.5f);
    EXPECT_EQ(g.late->color.a, 0.7f);  // inactive at start: never faded
}

TEST(PavoFloating, HidingStopsTheFadeAtOnceAndTheNextShowStartsOver) {
    Group g;
    g.show(true);
    g.frames(5);
    float partial = g.image->color.a;
    EXPECT_EQ(partial, fade_factors()[4]);

    g.show(false);
    EXPECT_FALSE(g.root->active_self());
    g.frames(3);
    EXPECT_EQ(g.image->color.a, partial);

    g.show(true);
    EXPECT_TRUE(g.root->active_self());
    EXPECT_EQ(g.image->color.a, partial);
    g.frame();
    EXPECT_EQ(g.image->color.a, 0.05f);
    g.frames(25);
    EXPECT_EQ(g.image->color.a, 1);
}
