// Reading JSON that comes from outside (scene, template and animation files,
// the game-services record, values in scripts). Every fault is reported the
// same way, never as the parser's own exception, and nesting is limited, so
// no recursive walk over what was read can overflow the stack.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/value.h"

namespace engine {

// No file of the game comes near this.
inline constexpr int max_json_nesting = 256;

struct ParsedJson {
    nlohmann::json value;
    // Empty when the text was read; otherwise where and what, for instance
    // "line 2, column 7: syntax error ...", "nested deeper than 256 levels"
    // or "number overflow parsing '1e999'".
    std::string error;
};

ParsedJson parse_json(std::string_view text);

// The same, throwing DataError "<source>: <error>".
nlohmann::json parse_json(std::string_view text, const std::string& source);

// Numbers beyond the signed 64-bit range become doubles, never wrapped.
Value json_to_value(const nlohmann::json& j);

}  // namespace engine
