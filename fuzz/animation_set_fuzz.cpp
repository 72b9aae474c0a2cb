// The animation-set reader takes any text: it returns a set or throws
// DataError. A set it accepts loads into an animator and runs, its parameters
// set, in frames up to far longer than its states: each frame fires each
// event at most once, so what a frame logs stays bounded.
#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/core/error.h"
#include "engine/core/world.h"
#include "fuzz/content_folder.h"
#include "fuzz/fuzz_check.h"

namespace {

// Each event, state hook and transition of a frame may write a line or two.
std::size_t most_lines_a_frame(const engine::AnimationSet& set) {
    std::size_t calls = 0;
    for (const engine::AnimationState& state : set.states()) calls += state.events.size() + 2 * state.behaviours.size();
    return 4 * calls + 16;
}

void set_every_parameter(engine::Animator& animator, const engine::AnimationSet& set) {
    for (const engine::AnimatorParameter& p : set.parameters()) {
        switch (p.type) {
            case engine::ParameterType::boolean:
                animator.set_bool(p.name, !p.flag);
                break;
            case engine::ParameterType::integer:
                animator.set_int(p.name, p.integer + 3);
                break;
            case engine::ParameterType::real:
                animator.set_float(p.name, p.real - 0.5f);
                break;
            case engine::ParameterType::trigger:
                animator.set_trigger(p.name);
                break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ContentFolder content;
    const std::string_view text = as_text(data, size);
    std::shared_ptr<const engine::AnimationSet> set;
    try {
        set = engine::AnimationSet::parse(text, "fuzz.json");
    } catch (const engine::DataError&) {
        return 0;
    }
    content.write("animations/Fuzz.json", text);
    engine::World world({content.root, {}, 1});
    engine::Animator& animator = world.create_object("Animated").add_component<engine::Animator>();
    animator.set_controller("Fuzz");
    require(animator.has_controller(), "a set the reader accepts loads");
    for (const float frame_seconds : {0.02f, 1.0f, 1000.0f, 0.02f}) {
        set_every_parameter(animator, *set);
        const std::size_t before = world.log().lines().size();
        world.step(frame_seconds);
        require(world.log().lines().size() - before <= most_lines_a_frame(*set), "what a frame logs stays bounded");
    }
    return 0;
}
