// KeyCode: the keys the game names in code, each mapped to the name that
// Input reads and scripts feed ("escape", "f9", "u").
#pragma once

#include <string_view>

namespace engine {

enum class KeyCode {
    a,
    b,
    c,
    d,
    e,
    f,
    g,
    h,
    i,
    j,
    k,
    l,
    m,
    n,
    o,
    p,
    q,
    r,
    s,
    t,
    u,
    v,
    w,
    x,
    y,
    z,
    alpha0,
    alpha1,
    alpha2,
    alpha3,
    alpha4,
    alpha5,
    alpha6,
    alpha7,
    alpha8,
    alpha9,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
    escape,
    space,
    enter,
    tab,
    backspace,
    up_arrow,
    down_arrow,
    left_arrow,
    right_arrow,
    left_shift,
    right_shift,
    left_control,
    right_control,
};

std::string_view key_name(KeyCode key);
// Whether `name` is the name of one of the keys above.
bool is_key_name(std::string_view name);

}  // namespace engine
