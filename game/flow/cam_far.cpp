/*
 * Reads the device's memory once on wake and picks one of four far distances for the camera on the
 * same object.
 */
#include "game/flow/cam_far.h"

#include "engine/core/registration.h"
#include "engine/core/required.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"

int CamFar::far_for(int memory_mb) const {
    // Strict bounds, largest first: 3501 gives ram4, 3500 falls through to ram3, and 1200 ends at
    // ram1.
    if (memory_mb > 3500) return ram4;
    if (memory_mb > 2500) return ram3;
    if (memory_mb > 1200) return ram2;
    return ram1;
}

void CamFar::on_wake() {
    engine::required_component<engine::Camera>(object(), "CamFar's camera").far_clip =
        static_cast<float>(far_for(world().service<engine::Device>().memory_mb()));
}

static const engine::Registration<CamFar> registration("CamFar", [](auto& c) {
    c.field("ram1", &CamFar::ram1);
    c.field("ram2", &CamFar::ram2);
    c.field("ram3", &CamFar::ram3);
    c.field("ram4", &CamFar::ram4);
});
