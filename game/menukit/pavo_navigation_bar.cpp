// The manager's navigation bar: one icon button per page along one edge of
// the screen, built from the templates "Ostrel/Pavo_Navbar" and
// "Ostrel/Pavo_NavIcons".
#include "engine/animation/animator.h"
#include "engine/core/required.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"
#include "game/menukit/pavo_manager.h"

namespace {

struct BarLayout {
    engine::Vec2 anchor;  // min and max alike, for the bar and its icons
    engine::Vec2 bar_min, bar_max;
    engine::Vec2 icon_min, icon_max;  // of the first icon
    engine::Vec2 step;                // from one icon to the next
};

// Side and top bars are measured in screen pixels, with whole-pixel icons;
// the bottom bar in canvas units.
BarLayout bar_layout(Pavo_Direction edge, int w, int h, engine::Vec2 canvas, float p, int n) {
    float pw = p * static_cast<float>(w), ph = p * static_cast<float>(h);
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    float wn = static_cast<float>(w / n), hn = static_cast<float>(h / n);
    float x = canvas.x, y = canvas.y;
    float xn = x / static_cast<float>(n);
    switch (edge) {
        case Pavo_Direction::Left:
            return {{0, 0}, {0, 0}, {pw, fh}, {0, 0}, {pw, hn}, {0, hn}};
        case Pavo_Direction::Right:
            return {{1, 0}, {-pw, 0}, {0, fh}, {-pw, 0}, {0, hn}, {0, hn}};
        case Pavo_Direction::Top:
            return {{0, 1}, {0, -ph}, {fw, 0}, {0, -ph}, {wn, 0}, {wn, 0}};
        case Pavo_Direction::Bottom:
            break;
    }
    return {{0, 0}, {0, 0}, {x, p * y}, {0, 0}, {xn, p * y}, {xn, 0}};
}

engine::SceneObject& clone_template(engine::World& world, const char* path, engine::SceneObject& parent) {
    return world.clone(engine::required(world.resources().find(path), path), &parent);
}

engine::Text& icon_label(const engine::SceneObject& icon) {
    engine::SceneObject& child = engine::required(icon.find_child("Text"), "Text child of a navigation icon");
    return engine::required_component<engine::Text>(child, "Text of a navigation icon");
}

void set_rect(engine::RectLayout& rect, engine::Vec2 anchor, engine::Vec2 offset_min, engine::Vec2 offset_max) {
    rect.anchor_min = anchor;
    rect.anchor_max = anchor;
    rect.offset_min = offset_min;
    rect.offset_max = offset_max;
}

}  // namespace

void Pavo_Manager::build_navigation_bar() {
    engine::SceneObject& canvas = vCanvas->object();
    vNavObj = clone_template(world(), "Ostrel/Pavo_Navbar", canvas);
    vNavObj->set_name("Navbar");

    const engine::Screen& screen = world().service<engine::Screen>();
    BarLayout bar = bar_layout(NavDirection, screen.width(), screen.height(), {vScreenDimX, vScreenDimY},
                               vNavThicknessPerc, panel_count());
    auto& bar_rect = engine::required_component<engine::RectLayout>(*vNavObj, "RectLayout of the navigation bar");
    set_rect(bar_rect, bar.anchor, bar.bar_min, bar.bar_max);
    vNavObj->transform().set_local_scale(engine::Vec3::one());

    for (int i = 0; i < panel_count(); ++i) {
        Pavo_Panel& panel = panel_at(i);
        engine::SceneObject& icon = clone_template(world(), "Ostrel/Pavo_NavIcons", *vNavObj);
        icon.set_name(panel.vName + "Btn");
        engine::Vec2 offset = bar.step * static_cast<float>(i);
        set_rect(engine::required_component<engine::RectLayout>(icon, "RectLayout of a navigation icon"),
                 bar_rect.anchor_min, bar.icon_min + offset, bar.icon_max + offset);
        icon.transform().set_local_scale(engine::Vec3::one());

        engine::Ref<engine::Button> button =
            engine::required_component<engine::Button>(icon, "Button of a navigation icon");
        // Through a reference: the icons may outlive this component.
        engine::Ref<Pavo_Manager> self = this;
        button->add_listener([self, button] { self->ChangeMenuByBtn(button); });
        icon_label(icon).text = panel.vName;
        engine::SceneObject& picture = engine::required(icon.find_child("Image"), "Image child of a navigation icon");
        engine::required_component<engine::Image>(picture, "Image of a navigation icon").sprite = panel.vPanelIcon;
        panel.vIconObj = icon;
    }
}

// Only the current page's icon shows its background and label; every icon
// keeps its picture.
void Pavo_Manager::UpdateIconsBtn() {
    for (int i = 0; i < panel_count(); ++i) {
        engine::SceneObject* icon = panel_at(i).vIconObj.try_get();
        if (!icon) continue;
        bool current = i == vCurrentNbr;
        engine::required_component<engine::Image>(*icon, "Image of a navigation icon").set_enabled(current);
        icon_label(*icon).set_enabled(current);
        engine::required_component<engine::Animator>(*icon, "Animator of a navigation icon").set_bool("Show", current);
    }
}

// The snap slides in from the page next to the target on the side of the old
// page, however far apart they are. A label that names no page leads to the
// first.
void Pavo_Manager::ChangeMenuByBtn(engine::Ref<engine::Button> vBtn) {
    const std::string& name = icon_label(vBtn->object()).text;
    int target = 0;
    for (int i = 0; i < panel_count(); ++i)
        if (panel_at(i).vName == name) target = i;

    if (target < vCurrentNbr) {
        IsGoingTo = "Decrease";
        vDirFrom = -1;
    } else if (target > vCurrentNbr) {
        IsGoingTo = "Increase";
        vDirFrom = 1;
    } else {
        IsGoingTo = "Same";
        vDirFrom = 0;
    }
    vElapseTime = 0;
    vDirTo = 0;
    UpdatePavoTable(false);
    vCurrentNbr = target;
    UpdatePavoTable(true);
    UpdateFloatingMenus();
    UpdateIconsBtn();
}
