// The script parser takes any text: every non-blank line becomes one
// command, one error or a header setting, in line order, in either mode.
// What it accepts is within what the engine takes: every number it hands on
// as a float is finite, every screen within the screen limits, and every
// data file of the header within the size the game reads.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/script.h"
#include "app/start_data.h"
#include "fuzz/fuzz_check.h"

namespace {

namespace script = quarnel::script;

bool finite(engine::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool finite(engine::Vec3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

bool within_limits(const script::Screen& s) {
    return s.width >= 1 && s.height >= 1 && s.width <= script::screen_side_limit &&
           s.height <= script::screen_side_limit && std::int64_t{s.width} * s.height <= script::screen_pixel_limit;
}

// Whether the numbers of one command are what the engine takes.
bool sound(const script::Action& action) {
    if (const auto* a = std::get_if<script::Axis>(&action)) return std::isfinite(a->value);
    if (const auto* p = std::get_if<script::Pointer>(&action)) return finite(p->position);
    if (const auto* t = std::get_if<script::Touch>(&action)) return finite(t->position);
    if (const auto* d = std::get_if<script::Drag>(&action)) return finite(d->from) && finite(d->to);
    if (const auto* m = std::get_if<script::Move>(&action)) return finite(m->position);
    if (const auto* s = std::get_if<script::Steer>(&action)) return finite(s->target);
    if (const auto* s = std::get_if<script::Screen>(&action)) return within_limits(*s);
    if (const auto* i = std::get_if<script::If>(&action)) return sound(i->command->action);
    return true;
}

void check(std::string_view text, script::ParseOptions options) {
    const script::Script parsed = script::parse(text, options);
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    int last = 0;
    for (const auto& command : parsed.commands) {
        require(command.line > last && command.line <= lines, "commands come in line order, one a line");
        require(!command.text.empty(), "a command keeps its text");
        require(sound(command.action), "a command's numbers are finite floats and its screen within the limits");
        last = command.line;
    }
    last = 0;
    for (const auto& error : parsed.errors) {
        require(error.line > last && error.line <= lines, "errors come in line order, one a line");
        require(!error.message.empty(), "an error says what is wrong");
        last = error.line;
    }
    const script::Header& h = parsed.header;
    require(!h.screen || within_limits(*h.screen), "the header's screen is within the limits");
    if (h.data)
        for (const script::DataFile& f : *h.data)
            require(f.bytes.size() <= quarnel::start_data_file_limit, "a data file is within the size the game reads");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = as_text(data, size);
    check(text, {.input_only = false});
    check(text, {.input_only = true});
    return 0;
}
