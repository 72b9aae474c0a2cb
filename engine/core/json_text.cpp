#include "engine/core/json_text.h"

#include <utility>

#include "engine/core/error.h"

namespace engine {

using json = nlohmann::json;

namespace {

std::string line_and_column(std::string_view text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else
            ++column;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Counted on the text before parsing: the parser's own depth callback makes
// it rescan a whole array at the end of every object in it, which is
// quadratic in the length of a scene's object list.
bool nested_too_deep(std::string_view text) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > max_json_nesting) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// "[json.exception.out_of_range.406] number overflow ..." without its label.
std::string without_label(const char* what) {
    std::string_view text(what);
    const std::size_t end = text.find("] ");
    return std::string(end == std::string_view::npos ? text : text.substr(end + 2));
}

}  // namespace

ParsedJson parse_json(std::string_view text) {
    ParsedJson parsed;
    if (nested_too_deep(text)) {
        parsed.error = "nested deeper than " + std::to_string(max_json_nesting) + " levels";
        return parsed;
    }
    try {
        parsed.value = json::parse(text);
    } catch (const json::parse_error& e) {
        std::string what = e.what();
        if (auto at = what.find("syntax error"); at != std::string::npos) what = what.substr(at);
        parsed.error = line_and_column(text, e.byte ? e.byte - 1 : 0) + ": " + what;
    } catch (const json::exception& e) {  // a number beyond any double, such as 1e999
        parsed.error = without_label(e.what());
    }
    return parsed;
}

Value json_to_value(const json& j) {
    switch (j.type()) {
        case json::value_t::boolean:
            return j.get<bool>();
        case json::value_t::number_integer:
            return j.get<std::int64_t>();
        case json::value_t::number_unsigned: {
            // Beyond the signed range only as a double, never wrapped to a negative number.
            const auto whole = j.get<std::uint64_t>();
            if (std::in_range<std::int64_t>(whole)) return static_cast<std::int64_t>(whole);
            return static_cast<double>(whole);
        }
        case json::value_t::number_float:
            return j.get<double>();
        case json::value_t::string:
            return j.get<std::string>();
        case json::value_t::array: {
            ValueList out;
            for (const auto& e : j) out.push_back(json_to_value(e));
            return out;
        }
        case json::value_t::object: {
            ValueMap out;
            for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = json_to_value(it.value());
            return out;
        }
        default:
            return {};
    }
}

json parse_json(std::string_view text, const std::string& source) {
    ParsedJson parsed = parse_json(text);
    if (!parsed.error.empty()) throw DataError(source + ": " + parsed.error);
    return std::move(parsed.value);
}

}  // namespace engine
