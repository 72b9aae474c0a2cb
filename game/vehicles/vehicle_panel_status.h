// VehiclePanelStatus: on the vehicle panel, says for each vehicle whether it
// is owned or what it costs, every frame from Save: "Owned" in `owned_color`,
// else the price in `price_color` with its lock shown. `status` and `locks`
// run in the order of the sales (motorbike, first car, second car,
// helicopter).
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

class VehiclePanelStatus : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Text>> status;
    std::vector<engine::Ref<engine::SceneObject>> locks;
    std::string owned_text = "Owned";
    engine::Color owned_color{0.45f, 0.95f, 0.45f, 1};
    engine::Color price_color{1, 0.85f, 0.3f, 1};

    void on_start() override { on_frame(); }
    void on_frame() override;
};
