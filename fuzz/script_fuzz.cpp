// The script parser takes any text: every non-blank line becomes one
// command, one error or a header setting, in line order, in either mode.
#include <algorithm>
#include <cstdint>

#include "app/script.h"
#include "fuzz/fuzz_check.h"

namespace {

void check(std::string_view text, quarnel::script::ParseOptions options) {
    const quarnel::script::Script script = quarnel::script::parse(text, options);
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    int last = 0;
    for (const auto& command : script.commands) {
        require(command.line > last && command.line <= lines, "commands come in line order, one a line");
        require(!command.text.empty(), "a command keeps its text");
        last = command.line;
    }
    last = 0;
    for (const auto& error : script.errors) {
        require(error.line > last && error.line <= lines, "errors come in line order, one a line");
        require(!error.message.empty(), "an error says what is wrong");
        last = error.line;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = as_text(data, size);
    check(text, {.input_only = false});
    check(text, {.input_only = true});
    return 0;
}
