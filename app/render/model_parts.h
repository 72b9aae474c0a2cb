// Where each part of a model goes, as matrices from a part's unit mesh into
// the unit box the renderer's placement stretches over its own box.
#pragma once

#include <vector>

#include "app/render/mat4.h"
#include "app/render/model.h"

namespace quarnel::render {

class ModelParts {
public:
    ModelParts();

    // The parts of models()[model] in the pose, one matrix each, in the
    // model's order; out is overwritten.
    void place(std::size_t model, const Pose& pose, std::vector<Mat4>& out) const;
    // The parts standing as built, worked out once.
    const std::vector<Mat4>& at_rest(std::size_t model) const { return at_rest_[model]; }
    // Whether a pose can change how the model stands.
    bool moves(std::size_t model) const { return moves_[model]; }

private:
    std::vector<std::vector<Mat4>> local_;  // part meshes into model metres
    std::vector<std::vector<Mat4>> at_rest_;
    std::vector<bool> moves_;
};

}  // namespace quarnel::render
