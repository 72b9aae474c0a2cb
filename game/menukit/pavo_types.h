// The axis of a sliding strip or table, and the screen edge that carries a
// navigation bar.
#pragma once

#include <array>
#include <utility>

#include "engine/core/field_codecs.h"

enum class Pavo_ScrollType : int {
    Vertical = 0,    // pages stacked upward; drags read the pointer's y
    Horizontal = 1,  // pages side by side to the right; drags read the pointer's x
    None = 2,        // read like Vertical
};

enum class Pavo_Direction : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };

template <>
struct engine::EnumNames<Pavo_ScrollType> {
    static constexpr std::array<std::pair<Pavo_ScrollType, const char*>, 3> names{{
        {Pavo_ScrollType::Vertical, "Vertical"},
        {Pavo_ScrollType::Horizontal, "Horizontal"},
        {Pavo_ScrollType::None, "None"},
    }};
};

template <>
struct engine::EnumNames<Pavo_Direction> {
    static constexpr std::array<std::pair<Pavo_Direction, const char*>, 4> names{{
        {Pavo_Direction::Left, "Left"},
        {Pavo_Direction::Right, "Right"},
        {Pavo_Direction::Top, "Top"},
        {Pavo_Direction::Bottom, "Bottom"},
    }};
};
