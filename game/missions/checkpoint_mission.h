// A mission offered at its start zone (the trigger volume of its object),
// started from its info panel, run along a route of checkpoints and paid out
// from its reward panel. Save.ind_panel says that some mission is running;
// while it does, no start zone offers its mission. The timed shapes build on
// this one.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/registration.h"
#include "game/missions/mission_row.h"

class Point;

class CheckpointMission : public engine::Behaviour {
public:
    explicit CheckpointMission(const MissionRow& row) : row_(row) {}

    engine::Ref<engine::SceneObject> Arrow;
    engine::Ref<engine::SceneObject> InfoPanel;
    engine::Ref<engine::SceneObject> CheckpointPanel;  // only with counter panels
    engine::Ref<engine::SceneObject> CheckpointText;   // only with counter panels
    engine::Ref<engine::SceneObject> RewardPanel;
    engine::Ref<engine::SceneObject> CheckpointController;
    engine::Ref<engine::SceneObject> Player;  // carries the checkpoint counter Point
    engine::Ref<engine::SceneObject> AudioEffect;
    engine::Ref<engine::SceneObject> StartObject;  // named by the row ("Mission1")
    engine::Ref<engine::SceneObject> Sign;         // named by the row ("Sign1")
    int money = 0;
    int gem = 0;

    void on_start() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

    virtual void StartMission();
    // Registered under the row's name ("GetReward1"). No guard: each call pays.
    void ClaimReward();

    const MissionRow& row() const { return row_; }
    static void describe(engine::ClassBuilder<CheckpointMission>& c, const MissionRow& row);

protected:
    void hide_if_done();
    // Switches off the route, the arrow and the counter panels after a time-out.
    void stop_route();
    Point& counter() const;

    // What every shape registers; the timed shapes add their own fields between.
    template <class T>
    static void describe_route(engine::ClassBuilder<T>& c, const MissionRow& row);
    template <class T>
    static void describe_prize(engine::ClassBuilder<T>& c, const MissionRow& row);
    template <class T>
    static void describe_operations(engine::ClassBuilder<T>& c, const MissionRow& row);

private:
    const MissionRow& row_;
};

template <class T>
void CheckpointMission::describe_route(engine::ClassBuilder<T>& c, const MissionRow& row) {
    c.field("Arrow", &T::Arrow);
    c.field("InfoPanel", &T::InfoPanel);
    if (row.counter_panels) {
        c.field("CheckpointPanel", &T::CheckpointPanel);
        c.field("CheckpointText", &T::CheckpointText);
    }
    c.field("RewardPanel", &T::RewardPanel);
    c.field("CheckpointController", &T::CheckpointController);
    c.field("Player", &T::Player);
    c.field("AudioEffect", &T::AudioEffect);
}

template <class T>
void CheckpointMission::describe_prize(engine::ClassBuilder<T>& c, const MissionRow& row) {
    c.field(row.start_object, &T::StartObject);
    c.field(row.sign, &T::Sign);
    c.field("money", &T::money);
    c.field("gem", &T::gem);
}

template <class T>
void CheckpointMission::describe_operations(engine::ClassBuilder<T>& c, const MissionRow& row) {
    c.op("StartMission", &T::StartMission);
    c.op(row.reward, &T::ClaimReward);
}
