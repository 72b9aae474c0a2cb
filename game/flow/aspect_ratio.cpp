/*
 * Keeps the first instance across scene loads and, when On_panel is called, turns on one of three
 * panels by the main camera's aspect.
 */
#include "game/flow/aspect_ratio.h"

#include "engine/core/registration.h"
#include "engine/core/required.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

void Aspect_ratio::on_wake() {
    if (!ratio) {
        world().keep_across_loads(object());
        ratio = this;
    } else if (ratio.try_get() != this) {
        world().destroy(object());
    }
}

void Aspect_ratio::On_panel() {
    const double aspect = engine::required(engine::Camera::main(world()), "main camera").aspect();
    // Tested widest first, so each step needs only a lower bound: 2400 x 1080 gives 2.22, 1920 x
    // 1080 gives 1.78 and 1024 x 768 gives 1.33, one for each branch.
    if (aspect >= 2.0) {
        log().info("18:9");
        panel_18_9->set_active(true);
    } else if (aspect >= 1.6) {
        log().info("16:9");
        panel_16_9->set_active(true);
    } else {
        log().info("4:3");
        panel_4_3->set_active(true);
    }
}

static const engine::Registration<Aspect_ratio> registration("Aspect_ratio", [](auto& c) {
    c.field("panel_18_9", &Aspect_ratio::panel_18_9);
    c.field("panel_16_9", &Aspect_ratio::panel_16_9);
    c.field("panel_4_3", &Aspect_ratio::panel_4_3);
    c.op("On_panel", &Aspect_ratio::On_panel);
});
