// Where text sits inside its rectangle.
#pragma once

#include <array>
#include <utility>

#include "engine/core/field_codecs.h"

namespace engine {

// Ordered row by row from the top, so a value equals 3 * row + column: middle_right is 3 * 1 + 2 =
// 5.
enum class TextAnchor {
    upper_left,
    upper_center,
    upper_right,
    middle_left,
    middle_center,
    middle_right,
    lower_left,
    lower_center,
    lower_right,
};

// Pairs each anchor with its spelling. The array size must grow with the enum: a missing row would
// leave a null name paired with upper_left.
template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array<std::pair<TextAnchor, const char*>, 9> names{{
        {TextAnchor::upper_left, "upper_left"},
        {TextAnchor::upper_center, "upper_center"},
        {TextAnchor::upper_right, "upper_right"},
        {TextAnchor::middle_left, "middle_left"},
        {TextAnchor::middle_center, "middle_center"},
        {TextAnchor::middle_right, "middle_right"},
        {TextAnchor::lower_left, "lower_left"},
        {TextAnchor::lower_center, "lower_center"},
        {TextAnchor::lower_right, "lower_right"},
    }};
};

}  // namespace engine
