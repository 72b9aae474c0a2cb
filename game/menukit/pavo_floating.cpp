#include "game/menukit/pavo_floating.h"

#include "engine/core/registration.h"
#include "engine/core/scene_object.h"

static const engine::Registration<Pavo_Floating> registration("Pavo_Floating", [](auto& c) {
    c.op("ShowHideFloating", &Pavo_Floating::ShowHideFloating);
});

namespace {

constexpr float fade_step = 0.05f;
constexpr float fade_wait_seconds = 0.01f;

void fade(engine::Graphic& element, engine::Color original, float factor) {
    element.color = {original.r, original.g, original.b, original.a * factor};
}

}  // namespace

void Pavo_Floating::on_start() {
    vTextList.clear();
    vImageList.clear();
    for (engine::Image* image : object().get_components_in_children<engine::Image>())
        vImageList.push_back({image, image->color});
    for (engine::Text* text : object().get_components_in_children<engine::Text>())
        vTextList.push_back({text, text->color});
}

void Pavo_Floating::ShowHideFloating(bool vChoice) {
    if (vChoice) {
        object().set_active(true);
        start_routine(ShowHide());
    }
    object().set_active(vChoice);
}

// The factor is a float on purpose: its twentieth step lands just above 1, is
// applied, and exactly 1 follows. Until the first wait is over the group keeps
// the alpha it was left with.
engine::Routine Pavo_Floating::ShowHide() {
    float alpha = 0;
    alpha += fade_step;
    co_await engine::wait_seconds(fade_wait_seconds);
    ChangeAlpha(alpha);
    while (alpha < 1) {
        alpha += fade_step;
        co_await engine::wait_seconds(fade_wait_seconds);
        ChangeAlpha(alpha);
    }
    ChangeAlpha(1);
}

void Pavo_Floating::ChangeAlpha(float vNewAlpha) {
    for (const Pavo_ImageColor& entry : vImageList) fade(*entry.vImage, entry.vOriginalColor, vNewAlpha);
    for (const Pavo_TextColor& entry : vTextList) fade(*entry.vText, entry.vOriginalColor, vNewAlpha);
}
