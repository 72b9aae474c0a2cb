// TriggerBindings: runs operation bindings (the same as a button's, see
// ui/operation_binding.h) each time a collider whose object carries `tag`
// enters a trigger volume on the same object; an empty tag lets anything in.
//
//   { "class": "TriggerBindings", "tag": "Target",
//     "on_enter": [ { "class": "SaveSystem", "operation": "setLevel", "argument": "ToGym" } ] }
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/operation_binding.h"

namespace engine {

class TriggerBindings : public Behaviour {
public:
    std::string tag;
    std::vector<OperationBinding> on_enter;

    void on_trigger_enter(Collider& other) override;
};

}  // namespace engine
