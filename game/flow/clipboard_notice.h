// ClipboardNotice: shows its notice for a few seconds each time something is
// copied to the clipboard (the menu's share, on a desktop), so that the
// player knows where the text went.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class ClipboardNotice : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> notice;
    float seconds = 3;  // of real time: the menu may run at any time scale

    void on_start() override;
    void on_frame() override;

private:
    int copies_seen_ = 0;
    float shown_for_ = 0;
};
