/*
 * Works out a matrix for each part of a model in a given pose. The constructor computes the parts'
 * own placements once, and place() puts the joints' turns and the shrinking to a unit box in front
 * of them. All three tables follow the order of models(), so one index serves them all.
 */
#include "app/render/model_parts.h"

#include <array>

namespace quarnel::render {

namespace {

using engine::Quat;
using engine::Vec3;

// A turn about a pivot.
Mat4 turn_about(Vec3 pivot, Quat turn) {
    // Moves the pivot to the origin, turns and moves back, so the pivot itself stays where it is.
    return Mat4::translation(pivot) * Mat4::rotation(turn) * Mat4::translation(-pivot);
}

}  // namespace

ModelParts::ModelParts() {
    for (const Model& model : models()) {
        std::vector<Mat4> local;
        for (const Part& part : model.parts)
            local.push_back(Mat4::affine(part.center, Quat::euler(part.euler), part.size));
        local_.push_back(std::move(local));
        moves_.push_back(model.rig != Rig::still);
    }
    // Runs after the loop above because place() reads local_.
    for (std::size_t m = 0; m < models().size(); ++m) {
        at_rest_.emplace_back();
        place(m, Pose{}, at_rest_.back());
    }
}

void ModelParts::place(std::size_t index, const Pose& pose, std::vector<Mat4>& out) const {
    const Model& model = models()[index];
    // From right to left: the body turns, shifts in metres and is then divided by the extent, so a
    // length of 4.4 runs from -0.5 to 0.5. No side of an extent may be zero.
    const Mat4 body = Mat4::scaling({1 / model.extent.x, 1 / model.extent.y, 1 / model.extent.z}) *
                      Mat4::translation(pose.offset) * Mat4::rotation(Quat::euler(pose.body_turn));
    // The skeleton lists a parent before its children.
    std::array<Mat4, joint_count> joints;
    // Parts with Joint::none, and joints the skeleton leaves out, simply follow the body.
    joints.fill(body);
    for (const JointPivot& j : model.skeleton) {
        const Mat4& parent = joints[static_cast<std::size_t>(j.parent)];
        // Pivots are given in the unposed model's metres even below a parent, whose matrix carries
        // them along.
        joints[static_cast<std::size_t>(j.joint)] = parent * turn_about(j.pivot, Quat::euler(pose[j.joint]));
    }
    joints[static_cast<std::size_t>(Joint::spin)] = body * Mat4::rotation(Quat::euler(0, pose.spin_degrees, 0));
    out.clear();
    for (std::size_t p = 0; p < model.parts.size(); ++p) {
        const Part& part = model.parts[p];
        // Wheels share an angle but not a pivot, so one matrix for the joint would not do.
        if (part.joint == Joint::wheel) {
            // Every wheel turns about its own axle.
            out.push_back(body * turn_about(part.axle, Quat::euler(pose.wheel_degrees, 0, 0)) * local_[index][p]);
        } else {
            out.push_back(joints[static_cast<std::size_t>(part.joint)] * local_[index][p]);
        }
    }
}

}  // namespace quarnel::render
