// Scene-data and script control of the simulated ad networks. Its values
// apply when it is enabled and whenever one of its operations runs.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/sdk/ad_simulation.h"

namespace engine {

class AdNetworkSettings : public Behaviour {
public:
    AdNetwork network = AdNetwork::both;
    bool fill = true;
    int load_frames = 1;
    int watch_frames = 1;
    AdViewer viewer = AdViewer::watches;

    void on_enable() override { apply(); }

    void set_fill(bool fills);
    void set_viewer(std::string word);  // "watches", "skips", "closes_early" or "fails"
    void set_load_frames(int frames);
    void set_watch_frames(int frames);
    void apply();
};

}  // namespace engine
