// Temporary bodies so the public API links while it is being built.
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/png.h"
#include "engine/platform/screen.h"
#include "engine/platform/top_view.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"

namespace engine {

void Canvas::on_wake() {}
// Dividing or multiplying by a scale of 1 leaves a length unchanged, whereas 0 would collapse it
// or divide by zero.
float Canvas::scale_factor() const { return 1; }
Vec2 Canvas::size() const { return {}; }
Rect Canvas::rect() const { return {}; }

void RectLayout::on_wake() {}
// The argument is dropped, so anchored_position() and rect() give the same default result before
// and after a setter call.
void RectLayout::set_size_delta(Vec2) {}
Vec2 RectLayout::anchored_position() const { return {}; }
void RectLayout::set_anchored_position(Vec2) {}
Rect RectLayout::rect() { return {}; }
Rect RectLayout::screen_rect() { return {}; }
// Null is a result callers have to expect, as an object need not be laid out in a canvas.
Canvas* RectLayout::canvas() const { return nullptr; }
RectLayout::Frame RectLayout::frame() { return {}; }
void RectLayout::sync(const Frame&) {}
RectLayout::Frame layout_frame(SceneObject&) { return {}; }

// Neither the behaviour nor the argument is touched, so running a list of bindings has no effect.
void OperationBinding::run(Behaviour&, const Value*) const {}
OperationBinding FieldCodec<OperationBinding>::decode(const Value&, Resolver&) { return {}; }
Value FieldCodec<OperationBinding>::encode(const OperationBinding&) { return {}; }
// The destination keeps what it held before the call.
void FieldCodec<OperationBinding>::copy(OperationBinding&, const OperationBinding&, const CloneMap&) {}

// The function arrives by value and is destroyed when the call ends, so nothing it captured is
// kept alive.
void Button::add_listener(std::function<void()>) {}
void Button::remove_all_listeners() {}
void Button::click() {}
void Button::press() {}
void Button::on_pointer_click(const PointerEvent&) {}

// value_ is left alone here, so the inline value() keeps returning what it held, 0 from its
// initialiser.
void Slider::set_value(float) {}
void Slider::set_value_silently(float) {}
float Slider::normalized_value() const { return 0; }
void Slider::add_listener(std::function<void(float)>) {}
void Slider::on_pointer_down(const PointerEvent&) {}
void Slider::on_pointer_drag(const PointerEvent&) {}

void UiEvents::latch_input() {}
SceneObject* UiEvents::raycast(Vec2) const { return nullptr; }
std::vector<SceneObject*> UiEvents::hovered() const { return {}; }

// A reference has to outlive the call, so each style getter owns a function-local static, built on
// its first use. The two getters have separate objects.
const GuiStyle& Gui::button_style() const { static GuiStyle s; return s; }
const GuiStyle& Gui::label_style() const { static GuiStyle s; return s; }
void Gui::label(Rect, std::string_view) {}
void Gui::label(Rect, std::string_view, const GuiStyle&) {}
// Code that runs a button's action when this returns true skips it.
bool Gui::button(Rect, std::string_view) { return false; }
bool Gui::button(Rect, std::string_view, const GuiStyle&) { return false; }
void Gui::click_next(std::string) {}
const GuiItem* Gui::find(std::string_view) const { return nullptr; }
void Gui::latch_input() {}
void Gui::after_gui() {}
GuiStyle FieldCodec<GuiStyle>::decode(const Value&, Resolver&) { return {}; }
Value FieldCodec<GuiStyle>::encode(const GuiStyle&) { return {}; }

float Screen::aspect() const { return 0; }
void Screen::set_resolution(int, int, bool) {}
// False is returned without touching the path, so no picture file appears.
bool Screen::capture(const std::filesystem::path&) { return false; }
std::vector<std::uint8_t> encode_png(const Picture&) { return {}; }
void write_png(const std::filesystem::path&, const Picture&) {}
void add_top_view_source(TopViewSource) {}
// The world is not read, but the picture is still constructed from the requested w and h.
Picture draw_top_view(const World&, int w, int h) { return Picture(w, h); }
int Device::memory_mb() const { return 0; }
// Defaulting the destructor out of the class generates it in this source file, where the types of
// its members must be complete.
Application::~Application() = default;
void Application::quit() {}
bool Application::open_link(std::string_view) { return false; }
void Application::after_gui() {}
bool is_web_link(std::string_view) { return false; }

}  // namespace engine
