#include "engine/animation/animator.h"

#include "engine/core/registration.h"

namespace engine {

void Animator::set_controller(const std::string& name) { controller = name; }
void Animator::set_bool(std::string_view, bool) {}
void Animator::set_int(std::string_view, int) {}
void Animator::set_float(std::string_view, float) {}
void Animator::set_trigger(std::string_view) {}
void Animator::reset_trigger(std::string_view) {}
bool Animator::get_bool(std::string_view) const { return false; }
int Animator::get_int(std::string_view) const { return 0; }
float Animator::get_float(std::string_view) const { return 0; }
bool Animator::has_parameter(std::string_view) const { return false; }
AnimatorStateInfo Animator::current_state(int) const { return {}; }
SceneObject* Animator::bone(std::string_view) const { return nullptr; }
std::vector<Behaviour*> Animator::state_behaviours(std::string_view) const { return {}; }
void Animator::on_wake() {}
void Animator::on_frame() {}
void Animator::on_destroy() {}

}  // namespace engine
