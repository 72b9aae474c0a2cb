/*
 * Turns a tree by a random angle about its own y axis when enabled, adding to the rotation it
 * already has. One class is registered under three scene names, none of them with fields.
 */
#include "game/ambient/random_tree_turn.h"

#include "engine/core/registration.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

void RandomTreeTurn::_Transform() {
    transform().rotate({0, world().random().range(0.0f, 360.0f), 0}, engine::Space::self);
    set_enabled(false);
}

namespace {
void no_fields(engine::ClassBuilder<RandomTreeTurn>&) {}
}  // namespace

static const engine::Registration<RandomTreeTurn> first_kind("rRotate_V1_Trees", no_fields);
static const engine::Registration<RandomTreeTurn> second_kind("rRotate_V2_Trees", no_fields);
static const engine::Registration<RandomTreeTurn> third_kind("rRotate_V3_Trees", no_fields);
