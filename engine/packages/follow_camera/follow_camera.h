// FollowCamera: the third-person camera. After every frame it moves its
// object towards a place behind and above the target and looks at the pivot,
// the target's position raised by target_offset.y (x shifts the pivot to the
// target's right, z to its front). Game code sets target_offset.y to frame a
// swimmer or an exercise; disabling the component freezes the camera.
//
// The wanted place is `distance` behind the pivot and `height` above it,
// along the view's yaw and pitch; the camera reaches it with critically
// damped smoothing of smooth_time seconds on the game clock, and starts there;
// a target that jumps far (through a door, to a stored place) takes the
// camera along at once. Without a target it stays where it is.
//
// Without `look` the yaw is the target's heading and the pitch 0. With it the
// player turns the view with the look axes of the control mode (the mouse, or
// the camera pad on a touch screen; see look_axes), look_speed degrees per
// unit, the pitch (positive looks down) kept within pitch_min..pitch_max.
// With recentre_after > 0 the view swings back behind the target's heading
// once that many seconds passed without look input, as a chase camera does,
// but not while the move axes go backwards or more sideways than forwards,
// where the player steers by the view; at 0 it keeps where the player turned it. zoom_speed > 0 lets the mouse
// wheel bring the camera nearer or farther, within min_distance..max_distance.
//
// With a line_of_sight_mask the camera keeps out of the colliders on it
// (triggers and the target's own hierarchy aside; camera_clearance.h): they
// pull it in front of them so a wall never hides the target, the view rises
// over the target where a wall would bring the camera into its head, and the
// floor and the ceiling round the pivot bound the pitch. Pulled in, it aims
// above the pivot, the more the nearer, so that what floats over the target
// stays in view; raised over the target it looks straight at the pivot.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/layers.h"

namespace engine {

class FollowCamera : public Behaviour {
public:
    Ref<SceneObject> target;
    Vec3 target_offset{0, 1.7f, 0};
    float distance = 4;
    float height = 1;
    float smooth_time = 0.15f;
    bool look = false;
    float look_speed = 3;  // degrees per unit of look axis
    float pitch_min = -20;
    float pitch_max = 50;
    float recentre_after = 0;  // seconds; 0 never
    float zoom_speed = 0;      // distance per unit of wheel; 0 no zoom
    float min_distance = 2;
    float max_distance = 12;
    LayerMask line_of_sight_mask{0};

    Vec3 pivot() const;         // needs a target
    Vec3 wanted_place() const;  // needs a target
    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }

    void on_enable() override;
    void on_start() override;
    void on_after_frame() override;

private:
    void take_look_input();
    void follow_heading();
    bool keys_hold_the_view() const;
    void keep_pitch_in_room();
    float view_pitch() const;
    Vec3 offset_at(float pitch) const;  // from the pivot
    Vec3 clear_of_obstacles(float pitch) const;
    Vec3 pulled_in(Vec3 place) const;
    float pulled_in_share(float pitch) const;
    void look_at_pivot(float pulled_in = 0);

    Vec3 velocity_;
    float yaw_ = 0;
    float pitch_ = 0;
    float still_seconds_ = 0;  // since the latest look input
};

}  // namespace engine
