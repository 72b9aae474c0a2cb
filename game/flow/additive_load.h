#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {
class AsyncOperation;
}

// A streaming zone: adds OpenScene in the background when something enters and
// drops it in the background after something leaves.
class AdditiveLoad : public engine::Behaviour {
public:
    std::string OpenScene;

    void on_start() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;
    void on_frame() override;

private:
    bool loaded = false;
    std::vector<std::string> scenesToUnload;
    std::shared_ptr<engine::AsyncOperation> loading;  // the latest load this zone started
};
