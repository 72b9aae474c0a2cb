// A trigger volume that shows a prompt (a button or a panel) while a collider
// with its row's tag is inside. Entries are not counted: the first to leave
// hides it. One class for HorseControl, InOutShip and GetReward, whose rows
// (in the .cpp) name the prompt's field, the tag and whether the prompt
// starts hidden.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/registration.h"

class PromptZone : public engine::Behaviour {
public:
    struct Row {
        const char* class_name;
        const char* prompt_field;  // the prompt's name in scene data
        const char* tag;           // of the collider it is shown for
        bool hidden_at_start;      // else it keeps the state the scene gave it
    };

    explicit PromptZone(const Row& row) : row_(row) {}

    engine::Ref<engine::SceneObject> prompt;

    void on_start() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

    static void describe(engine::ClassBuilder<PromptZone>& c, const Row& row);

private:
    const Row& row_;
};
