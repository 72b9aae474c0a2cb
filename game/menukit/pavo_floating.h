// Pavo_Floating: a group of UI elements floating over the pages of a sliding
// menu. Shown, it fades in from the colours its images and texts had when it
// started; hidden, it vanishes at once.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

struct Pavo_TextColor {
    engine::Ref<engine::Text> vText;
    engine::Color vOriginalColor;
};

struct Pavo_ImageColor {
    engine::Ref<engine::Image> vImage;
    engine::Color vOriginalColor;
};

class Pavo_Floating : public engine::Behaviour {
public:
    void on_start() override;

    void ShowHideFloating(bool vChoice);

private:
    engine::Routine ShowHide();  // the fade in
    void ChangeAlpha(float vNewAlpha);

    std::vector<Pavo_TextColor> vTextList;
    std::vector<Pavo_ImageColor> vImageList;
};
