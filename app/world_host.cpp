#include "app/world_host.h"

#include "engine/core/scene_manager.h"

namespace quarnel {

WorldHost::WorldHost(engine::WorldConfig config, std::function<void(engine::World&)> prepare)
    : config_(std::move(config)), prepare_(std::move(prepare)), world_(std::make_unique<engine::World>(config_)) {
    if (prepare_) prepare_(*world_);
}

engine::World& WorldHost::restart(const std::string& scene) {
    world_.reset();  // written to the data folder before the new world reads it
    world_ = std::make_unique<engine::World>(config_);
    if (prepare_) prepare_(*world_);
    world_->scenes().load(scene);
    ++restarts_;
    return *world_;
}

}  // namespace quarnel
