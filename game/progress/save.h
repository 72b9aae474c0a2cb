// Save: the player's lasting progress (money, gems, owned vehicles, finished
// missions). Loaded from the settings store on wake, written back and flushed
// in every frame, so other components change its fields directly and never
// call a save operation. It also keeps the counters, the progress marker and
// the mission achievements up to date.
#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class Save : public engine::Behaviour {
public:
    static inline engine::Ref<Save> save{"Save.save"};

    std::int32_t money = 0;
    std::int32_t gem = 0;
    std::int32_t ind1 = 0;                 // motorbike owned
    std::int32_t ind2 = 0;                 // first car owned
    std::int32_t ind3 = 0;                 // second car owned
    std::int32_t ind4 = 0;                 // helicopter owned
    engine::Ref<engine::Text> money_text;  // its object's animator has the trigger "play"
    engine::Ref<engine::Text> gem_text;    // likewise
    bool ind_panel = false;                // a mission is running; set by the missions, never stored
    engine::Ref<engine::SceneObject> no_reward_panel;
    engine::Ref<engine::SceneObject> skipped_panel;  // notice: a video not watched to its end paid nothing
    bool reset_all = false;                          // the next per-frame pass wipes the progress
    std::int32_t mis1 = 0, mis2 = 0, mis3 = 0, mis4 = 0, mis5 = 0;
    std::int32_t mis6 = 0, mis7 = 0, mis8 = 0, mis9 = 0, mis10 = 0;
    std::int32_t mis11 = 0, mis12 = 0, mis13 = 0, mis14 = 0, mis15 = 0;

private:
    float xcord = 0;  // marker's local x at 0 finished missions
    float ycord = 0;  // marker's local x at 15 finished missions

public:
    std::int32_t mission_int = 0;  // finished missions
    engine::Ref<engine::Text> mission_text;
    engine::Ref<engine::SceneObject> mission_image;  // the progress marker

    void slid();
    void RewardSucces();
    void RewardUnsucces();
    void RewardSkipped();  // shows skipped_panel for a while, if the scene has one
    void pan();
    void plus_money_gem();
    void plus_gem();
    void RewardVideo();
    void Ad_Primary();
    void Ad_Secondary();

    void on_wake() override;
    void on_start() override;
    void on_frame() override;

private:
    engine::Routine hide_skipped_panel();
};
