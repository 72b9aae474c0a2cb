/*
 * Turns values set from scene data or scripts into one AdNetworkConfig and hands it to the
 * networks that `network` selects. A setter stores its value and then runs apply, which sends the
 * whole configuration and not just the changed part. The registered fields can also be filled
 * without a setter, so apply checks both frame counts again.
 */
#include "engine/sdk/ad_network_settings.h"

#include "engine/core/registration.h"

namespace engine {

namespace {
// Gives the count back so that the check can sit inside an assignment: 0 passes, -1 throws
// DataError with the field's name in the text.
int frame_count(int frames, const char* what) {
    if (frames < 0) throw DataError(std::string(what) + " must be 0 or more, not " + std::to_string(frames));
    return frames;
}
}  // namespace

void AdNetworkSettings::set_fill(bool fills) {
    fill = fills;
    apply();
}

void AdNetworkSettings::set_viewer(std::string word) {
    viewer = parse_ad_viewer(word);
    apply();
}

// frame_count throws before the assignment, so a refused count leaves load_frames as it was.
void AdNetworkSettings::set_load_frames(int frames) {
    load_frames = frame_count(frames, "load_frames");
    apply();
}

void AdNetworkSettings::set_watch_frames(int frames) {
    watch_frames = frame_count(frames, "watch_frames");
    apply();
}

void AdNetworkSettings::apply() {
    AdNetworkConfig config;
    config.fill = fill;
    config.load_frames = frame_count(load_frames, "load_frames");
    config.watch_frames = frame_count(watch_frames, "watch_frames");
    config.viewer = viewer;
    configure_ads(world(), network, config);
}

static const Registration<AdNetworkSettings> registration("AdNetworkSettings", [](auto& c) {
    c.field("network", &AdNetworkSettings::network);
    c.field("fill", &AdNetworkSettings::fill);
    c.field("load_frames", &AdNetworkSettings::load_frames);
    c.field("watch_frames", &AdNetworkSettings::watch_frames);
    c.field("viewer", &AdNetworkSettings::viewer);
    c.op("set_fill", &AdNetworkSettings::set_fill);
    c.op("set_viewer", &AdNetworkSettings::set_viewer);
    c.op("set_load_frames", &AdNetworkSettings::set_load_frames);
    c.op("set_watch_frames", &AdNetworkSettings::set_watch_frames);
    c.op("apply", &AdNetworkSettings::apply);
});

}  // namespace engine
