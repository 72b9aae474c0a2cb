/*
 * Both ways of moving a person go through set_seated(), which switches body, input and colliders
 * together. Being kinematic also makes CharacterMovement skip its physics step.
 */
#include "engine/packages/character/seating.h"

#include "engine/core/scene_object.h"
#include "engine/packages/character/character_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

static void set_seated(SceneObject& person, bool seated) {
    if (auto* body = person.get_component<Rigidbody>()) {
        body->is_kinematic = seated;
        body->velocity = {};
    }
    if (auto* input = person.get_component<CharacterInput>()) input->set_enabled(!seated);
    for (Collider* collider : person.get_components<Collider>()) collider->set_enabled(!seated);
}

void seat_person(SceneObject& person, SceneObject& seat) {
    // The colliders go off before the person moves into the seat; unseat_person() turns them on
    // last, once the person stands at the new place.
    set_seated(person, true);
    person.set_parent(&seat);
    person.transform().set_local_position({});
    person.transform().set_local_rotation(Quat::identity());
}

void unseat_person(SceneObject& person, Vec3 place, Vec3 facing) {
    person.set_parent(nullptr);
    person.transform().set_position(place);
    Vec3 level{facing.x, 0, facing.z};
    // A facing that points straight up or down has no heading, so the rotation is left alone.
    if (level.length_squared() > 1e-6f) person.transform().set_rotation(Quat::look_rotation(level));
    set_seated(person, false);
}

}  // namespace engine
