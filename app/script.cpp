/*
 * Turns the text of a play script into a header, a list of commands and a list of errors. parse
 * cuts the text into lines, drops comments and hands each line to a Words reader; the line's first
 * word then picks a row of the header table or the command table, whose parser takes the remaining
 * words in order. A reader that meets bad input throws Failure, which gains the form's usage on
 * the way up and ends as an error with its line number, so later lines are still read. Header
 * lines must come before the first command, because the input-only rule is applied to a command as
 * soon as it is parsed.
 */
#include "app/script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "app/base64.h"
#include "app/start_data.h"
#include "engine/core/error.h"
#include "engine/core/scene_file.h"

namespace quarnel::script {

namespace {

// Thrown by the readers below; becomes the error of the line.
struct Failure {
    // Without the line number, which parse adds when it stores the error.
    std::string message;
};

// A newline is not listed because parse has already split on it. '\r' is, so lines that end in
// "\r\n" lose it in trim.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The result is a view into the same characters, and empty when there is nothing but space.
std::string_view trim(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

// A '#' starts a comment at the start of a line or after a space, outside
// quotes, so "#ff0000" in a value and "mission #3" in quotes survive.
std::string_view strip_comment(std::string_view line) {
    // A quote toggles this wherever it stands, also in the middle of a word, unlike in Words,
    // where only a quote at the start of a word opens one.
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // Steps over the escaped character, so the \" in "a \" # b" does not end the quote and
        // expose the '#'. Outside quotes a backslash is an ordinary character.
        if (quoted && c == '\\')
            ++i;
        else if (c == '"')
            quoted = !quoted;
        else if (c == '#' && !quoted && (i == 0 || is_space(line[i - 1])))
            return line.substr(0, i);
    }
    // An unclosed quote ends here too, with any '#' after it kept.
    return line;
}

// The words of one line, read from the left.
class Words {
public:
    // Keeps a view and no copy, so the characters of the line must outlive the reader.
    explicit Words(std::string_view line) : rest_(line) {}

    // Also moves past leading space, which the other methods rely on: after it, rest_ is empty or
    // starts with a word.
    bool at_end() {
        rest_ = trim(rest_);
        return rest_.empty();
    }
    // Looks at the next word without taking it. The raw characters are compared, so a quoted word
    // never matches a plain one: in `expect "log" CLASS FIELD VALUE` the first word is a path, not
    // the keyword.
    bool next_is(std::string_view plain_word) {
        // Called for its skipping of space; at the end of the line the word compared below is
        // empty and matches no keyword.
        at_end();
        auto end = std::find_if(rest_.begin(), rest_.end(), is_space);
        return rest_.substr(0, static_cast<std::size_t>(end - rest_.begin())) == plain_word;
    }
    // `what` only names the missing word in the error; it is not compared with what is read.
    // Quotes allow spaces and also an empty word, written "".
    std::string word(const char* what) {
        if (at_end()) throw Failure{std::string("missing ") + what};
        if (rest_.front() == '"') return quoted();
        auto end = std::find_if(rest_.begin(), rest_.end(), is_space);
        std::string out(rest_.begin(), end);
        rest_.remove_prefix(out.size());
        return out;
    }
    // The remainder of the line: a JSON value or a text.
    std::string_view rest(const char* what) {
        if (at_end()) throw Failure{std::string("missing ") + what};
        // Leaves the reader empty, so the check for leftover arguments passes afterwards. The view
        // returned has at least one character, which text() relies on when it looks at the front.
        return std::exchange(rest_, std::string_view{});
    }

private:
    // Expects rest_ to start with the opening quote, hence the scan from 1.
    std::string quoted() {
        std::string out;
        for (std::size_t i = 1; i < rest_.size(); ++i) {
            char c = rest_[i];
            // The escaped character stands for itself, whatever it is: \" gives a quote and \n
            // gives the letter n. A backslash that ends the line has nothing to escape and runs
            // into the unclosed quote error.
            if (c == '\\' && i + 1 < rest_.size()) {
                out += rest_[++i];
            } else if (c == '"') {
                rest_.remove_prefix(i + 1);
                // Refuses "a"b, which would otherwise be read as two words.
                if (!rest_.empty() && !is_space(rest_.front())) throw Failure{"a space must follow a closing quote"};
                return out;
            } else {
                out += c;
            }
        }
        throw Failure{"a quote is not closed"};
    }

    std::string_view rest_;
};

// from_chars ignores the locale and stops at the first character that does not fit, so the end is
// compared as well: "1.5x" parses 1.5 and is still refused. It also accepts "inf" and "nan", which
// isfinite turns away.
double number(const std::string& text, const char* what) {
    double out = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(out))
        throw Failure{std::string(what) + " must be a number, not '" + text + "'"};
    return out;
}

// A number the engine keeps as a float: one beyond its range would arrive
// as infinity.
float single(const std::string& text, const char* what) {
    // Read as a double first, so that 1e39, a fine double but more than a float can hold, gets its
    // own message.
    const double value = number(text, what);
    if (std::fabs(value) > std::numeric_limits<float>::max())
        throw Failure{std::string(what) + " is beyond the range of the engine's numbers, '" + text + "'"};
    return static_cast<float>(value);
}

// A frame time as `quarnel play --frame-time` takes it.
double frame_time(const std::string& text) {
    // Both ends are allowed. The header's frame-time and the `at S` of frames share these bounds.
    double s = number(text, "S");
    if (s < 1e-4 || s > 1) throw Failure{"a frame time must be from 0.0001 to 1 second, not '" + text + "'"};
    return s;
}

// "3.5" fails because the parse stops at the point, and a number too large for int fails through
// the error code.
int whole(const std::string& text, const char* what) {
    int out = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (error != std::errc() || end != text.data() + text.size() || out < 0)
        throw Failure{std::string(what) + " must be a whole number of 0 or more, not '" + text + "'"};
    return out;
}

// parse catches only Failure, so the engine's DataError has to be turned into one here; otherwise
// a single bad value would end the parse of the whole script.
engine::Value value(std::string_view text) {
    try {
        return engine::parse_value(text);
    } catch (const engine::DataError&) {
        throw Failure{"bad value " + std::string(text) + ": values are JSON, and text goes in double quotes"};
    }
}

// A text to look for: the rest of the line, or one quoted word.
std::string text(Words& w) {
    std::string_view rest = w.rest("TEXT");
    // Unquoted text is taken as it stands, with its inner spaces and quotes.
    if (rest.front() != '"') return std::string(rest);
    // w is already empty, so a second reader goes over the same characters to undo the quoting and
    // find what follows it: `"a b" c` is refused.
    Words quoted(rest);
    std::string out = quoted.word("TEXT");
    if (!quoted.at_end()) throw Failure{"text after the quoted TEXT"};
    return out;
}

// The names gather while no option matches, so by the time the loop runs out the error can list
// them all, as in down|up|press.
template <class E, std::size_t N>
E choice(const std::string& word, const std::array<std::pair<const char*, E>, N>& options, const char* what) {
    std::string names;
    for (const auto& [name, e] : options) {
        if (word == name) return e;
        names += names.empty() ? name : std::string("|") + name;
    }
    throw Failure{std::string(what) + " must be " + names + ", not '" + word + "'"};
}

Action parse_key(Words& w) {
    static constexpr std::array<std::pair<const char*, KeyAction>, 3> actions{
        {{"down", KeyAction::down}, {"up", KeyAction::up}, {"press", KeyAction::press}}};
    KeyAction action = choice(w.word("down|up|press"), actions, "the key action");
    return Key{action, w.word("NAME")};
}

// x and y are read in separate statements because the words must be taken in the order they are
// written. The names are parameters so that a drag can report X1 or Y2.
engine::Vec2 screen_point(Words& w, const char* x_name = "X", const char* y_name = "Y") {
    float x = single(w.word(x_name), x_name);
    float y = single(w.word(y_name), y_name);
    return {x, y};
}

Action parse_pointer(Words& w) {
    static constexpr std::array<std::pair<const char*, PointerAction>, 3> actions{
        {{"down", PointerAction::down}, {"up", PointerAction::up}, {"move", PointerAction::move}}};
    static constexpr std::array<std::pair<const char*, int>, 3> buttons{{{"left", 0}, {"right", 1}, {"middle", 2}}};
    PointerAction action = choice(w.word("down|up|move"), actions, "the pointer action");
    Pointer p{action, screen_point(w)};
    // Without a BUTTON the member keeps the default that Pointer gives it.
    if (!w.at_end()) p.button = choice(w.word("BUTTON"), buttons, "the button");
    return p;
}

Action parse_frames(Words& w) {
    // N may be 0. Without `at S` the seconds keep the default of RunFrames.
    RunFrames f{whole(w.word("N"), "N")};
    if (w.at_end()) return f;
    if (std::string at = w.word("at"); at != "at") throw Failure{"expected 'at S' after N, not '" + at + "'"};
    f.seconds = frame_time(w.word("S"));
    return f;
}

Screen screen_size(Words& w) {
    // The items of a braced list are evaluated from left to right, so W is read before H. The
    // parsers below that fill a struct from several words depend on the same rule; function
    // arguments would not promise it.
    Screen s{whole(w.word("W"), "W"), whole(w.word("H"), "H")};
    if (s.width < 1 || s.height < 1 || s.width > screen_side_limit || s.height > screen_side_limit)
        throw Failure{"W and H must be from 1 to " + std::to_string(screen_side_limit) + " pixels"};
    // Widened before multiplying, since the product of two ints can overflow: 50000 x 50000 is
    // 2,500,000,000, more than a 32-bit int holds.
    if (std::int64_t{s.width} * s.height > screen_pixel_limit)
        throw Failure{"a screen of " + std::to_string(s.width) + " x " + std::to_string(s.height) +
                      " is more than the " + std::to_string(screen_pixel_limit) + " pixels a screen may have"};
    if (w.at_end()) return s;
    if (std::string full = w.word("full-screen"); full != "full-screen")
        throw Failure{"expected full-screen after H, not '" + full + "'"};
    s.full_screen = true;
    return s;
}

Action parse_touch(Words& w) {
    static constexpr std::array<std::pair<const char*, TouchAction>, 3> actions{
        {{"down", TouchAction::down}, {"move", TouchAction::move}, {"up", TouchAction::up}}};
    TouchAction action = choice(w.word("down|move|up"), actions, "the touch action");
    int finger = whole(w.word("N"), "N");
    return Touch{action, finger, screen_point(w)};
}

Action parse_drag(Words& w) {
    // The two points are read in order by the braces, and 10 frames stand unless the line gives
    // its own number.
    Drag d{screen_point(w, "X1", "Y1"), screen_point(w, "X2", "Y2"), 10};
    if (!w.at_end()) d.frames = whole(w.word("FRAMES"), "FRAMES");
    if (d.frames == 0) throw Failure{"FRAMES must be 1 or more"};
    return d;
}

engine::Vec3 point(Words& w) {
    engine::Vec3 p;
    p.x = single(w.word("X"), "X");
    p.y = single(w.word("Y"), "Y");
    p.z = single(w.word("Z"), "Z");
    return p;
}

// Reads the last, optional word of a steering command, so it has to be called after the others are
// taken. No value means that the script set no limit; a written 0 is refused and does not stand
// for "none".
std::optional<double> timeout(Words& w) {
    if (w.at_end()) return std::nullopt;
    double seconds = number(w.word("TIMEOUT"), "TIMEOUT");
    if (seconds <= 0) throw Failure{"TIMEOUT must be more than 0 seconds"};
    return seconds;
}

Action parse_ground_steer(Words& w, SteerKind kind) {
    float x = single(w.word("X"), "X");
    float z = single(w.word("Z"), "Z");
    // Ground targets are given by X and Z alone, so the height is filled in as 0.
    return Steer{kind, {x, 0, z}, timeout(w)};
}

Action parse_follow_arrow(Words& w) {
    const std::string kind = w.word("walk|drive|fly");
    // The two arrays run in parallel: the name at index k belongs to the kind at index k.
    const SteerKind kinds[] = {SteerKind::walk, SteerKind::drive, SteerKind::fly};
    const char* names[] = {"walk", "drive", "fly"};
    for (int k = 0; k < 3; ++k)
        if (kind == names[k]) {
            // UNTIL is taken before the braces below, because there timeout(w) is evaluated ahead
            // of the last item and would otherwise swallow the word meant for UNTIL.
            std::string until = w.word("UNTIL");
            return Steer{kinds[k], {}, timeout(w), std::move(until)};
        }
    throw Failure{"follow-arrow walks, drives or flies, not '" + kind + "'"};
}

Action parse_move(Words& w) {
    std::string path = w.word("PATH");
    return Move{path, point(w)};
}

Action parse_load(Words& w) {
    std::string scene = w.word("SCENE");
    bool additive = false;
    if (!w.at_end()) {
        std::string mode = w.word("additive");
        if (mode != "additive") throw Failure{"the load mode must be additive, not '" + mode + "'"};
        additive = true;
    }
    return Load{scene, additive};
}

Action parse_call(Words& w) {
    Call c{w.word("PATH"), w.word("CLASS"), w.word("OPERATION"), std::nullopt};
    // The argument is the whole remainder of the line, so JSON with spaces such as {"x": 1} needs
    // no quotes around it.
    if (!w.at_end()) c.argument = value(w.rest("ARG"));
    return c;
}

Action parse_expect(Words& w) {
    // The keywords are tried before the general form. An object whose path is one of them can
    // still be named by quoting it, since next_is does not match quoted words.
    if (w.next_is("active") || w.next_is("inactive")) {
        // The string passed to word is only a label for errors; the word that comes back is either
        // of the two just matched.
        bool active = w.word("active") == "active";
        return ExpectActive{w.word("PATH"), active};
    }
    if (w.next_is("position") || w.next_is("rotation")) {
        bool rotation = w.word("position") == "rotation";
        std::string path = w.word("PATH");
        return ExpectPosition{path, point(w), rotation};
    }
    if (w.next_is("log") || w.next_is("no-log")) {
        bool present = w.word("log") == "log";
        return ExpectLog{text(w), present};
    }
    std::string path = w.word("PATH");
    std::string class_name = w.word("CLASS");
    std::string field = w.word("FIELD");
    // A parenthesis in the third word asks for the result of an operation instead of a field.
    if (auto open = field.find('('); open != std::string::npos) {
        // Must come before the substr below: for "Count(" the length 6 - 5 - 2 would wrap round to
        // a huge unsigned number.
        if (field.back() != ')') throw Failure{"an operation's result is written OP() or OP(ARG), not '" + field + "'"};
        ExpectResult r{path, class_name, field.substr(0, open), std::nullopt, {}};
        // For "Count(3)" open is 5 and the size 8, which leaves one character, "3". "Count()"
        // leaves none and the argument stays unset. An unquoted word ends at a space, so an
        // argument with a space in it needs the whole word in quotes.
        std::string argument = field.substr(open + 1, field.size() - open - 2);
        if (!argument.empty()) r.argument = value(argument);
        r.value = value(w.rest("VALUE"));
        return r;
    }
    ExpectField e{path, class_name, field, {}};
    e.value = value(w.rest("VALUE"));
    return e;
}

// Declared ahead because the table needs it, while its body needs parse_action, which looks into
// the table.
Action parse_if(Words& w);

struct CommandForm {
    std::string_view name;
    std::string_view usage;
    // A plain function pointer, so the lambdas in the table cannot capture. The parser starts
    // after the command's name and may leave words behind, which parse_action reports.
    Action (*parse)(Words&);
};

// A new command needs a row here and, if it reaches past the player's input, an entry in
// make_input_only. parse looks at the header's words first, so a name in both tables does not
// reach this one unless parse makes an exception for it, as it does for `screen`.
const CommandForm commands[] = {
    {"frames", "frames N [at S]", parse_frames},
    {"seconds", "seconds S",
     [](Words& w) -> Action {
         double s = number(w.word("S"), "S");
         // 0 is accepted.
         if (s < 0) throw Failure{"S must not be negative"};
         return RunSeconds{s};
     }},
    {"press", "press PATH", [](Words& w) -> Action { return Press{w.word("PATH")}; }},
    {"call", "call PATH CLASS OPERATION [ARG]", parse_call},
    {"set", "set PATH CLASS FIELD VALUE",
     [](Words& w) -> Action {
         SetField s{w.word("PATH"), w.word("CLASS"), w.word("FIELD"), {}};
         s.value = value(w.rest("VALUE"));
         return s;
     }},
    {"key", "key down|up|press NAME", parse_key},
    {"axis", "axis NAME VALUE",
     [](Words& w) -> Action {
         std::string name = w.word("NAME");
         return Axis{name, single(w.word("VALUE"), "VALUE")};
     }},
    {"pointer", "pointer down|up|move X Y [left|right|middle]", parse_pointer},
    {"touch", "touch down|move|up N X Y", parse_touch},
    {"drag", "drag X1 Y1 X2 Y2 [FRAMES]", parse_drag},
    {"walk-to", "walk-to X Z [TIMEOUT]", [](Words& w) { return parse_ground_steer(w, SteerKind::walk); }},
    {"drive-to", "drive-to X Z [TIMEOUT]", [](Words& w) { return parse_ground_steer(w, SteerKind::drive); }},
    {"fly-to", "fly-to X Y Z [TIMEOUT]",
     [](Words& w) -> Action {
         engine::Vec3 target = point(w);
         return Steer{SteerKind::fly, target, timeout(w)};
     }},
    {"follow-arrow", "follow-arrow walk|drive|fly UNTIL [TIMEOUT]", parse_follow_arrow},
    {"screen", "screen W H [full-screen]", [](Words& w) -> Action { return screen_size(w); }},
    {"move", "move PATH X Y Z", parse_move},
    {"load", "load SCENE [additive]", parse_load},
    {"restart", "restart SCENE", [](Words& w) -> Action { return Restart{w.word("SCENE")}; }},
    {"expect",
     "expect PATH CLASS FIELD VALUE | expect active|inactive PATH | expect log|no-log TEXT | expect position|rotation "
     "PATH X Y Z",
     parse_expect},
    {"if", "if active|inactive PATH COMMAND", parse_if},
    {"print", "print PATH CLASS FIELD",
     [](Words& w) -> Action {
         return Print{w.word("PATH"), w.word("CLASS"), w.word("FIELD")};
     }},
};

// Returns null for an unknown name; otherwise a pointer into the table, valid for the whole run.
const CommandForm* find_command(std::string_view name) {
    for (const auto& c : commands)
        if (c.name == name) return &c;
    return nullptr;
}

// The command that the words hold; throws Failure with the form's usage.
Action parse_action(Words& words) {
    // Declared outside the try so that the handler can see it. It stays null until a known name is
    // read, and errors before that carry no usage.
    const CommandForm* form = nullptr;
    try {
        std::string name = words.word("command");
        form = find_command(name);
        if (!form) throw Failure{"unknown command '" + name + "'"};
        Action action = form->parse(words);
        if (!words.at_end()) throw Failure{"too many arguments"};
        return action;
    } catch (const Failure& f) {
        // An inner command's failure already carries its own usage.
        if (!form || f.message.find(" (usage: ") != std::string::npos) throw;
        // An unknown command inside an `if` arrives without a usage, because its own form was
        // null, and so gets the usage of `if` here.
        throw Failure{f.message + " (usage: " + std::string(form->usage) + ")"};
    }
}

Action parse_if(Words& w) {
    std::string state = w.word("active|inactive");
    if (state != "active" && state != "inactive")
        throw Failure{"the condition must be active|inactive, not '" + state + "'"};
    std::string path = w.word("PATH");
    if (w.at_end()) throw Failure{"missing COMMAND"};
    // An owned copy, both for the reader below to view and for the Command to keep as its text. It
    // is the raw remainder, so the quotes in it are still there for the inner parse.
    std::string rest(w.rest("COMMAND"));
    Words inner(rest);
    Action then = parse_action(inner);
    return If{path, state == "active", std::make_shared<const Command>(Command{0, rest, std::move(then)})};
}

template <class T>
bool is(const Action& a) {
    return std::holds_alternative<T>(a);
}

// A player's hands only: what reaches into the world past the input is
// refused, and a press becomes a click of the pointer.
void make_input_only(Action& action) {
    // Stays null for an allowed action. An If passes this test and is judged by the command it
    // guards, further down.
    const char* refused = is<Call>(action)       ? "call"
                          : is<SetField>(action) ? "set"
                          : is<Move>(action)     ? "move"
                          : is<Load>(action)     ? "load"
                                                 : nullptr;
    if (refused)
        throw Failure{std::string(refused) +
                      " is refused in an input-only script: a player has keys, axes, the pointer, touches "
                      "and the steering commands"};
    if (auto* press = std::get_if<Press>(&action)) press->by_pointer = true;
    if (auto* guarded = std::get_if<If>(&action)) {
        // The guarded command is const behind its pointer, so a copy is changed and put in its
        // place. The recursion reaches through an `if` within an `if` to any depth.
        Command inner = *guarded->command;
        make_input_only(inner.action);
        guarded->command = std::make_shared<const Command>(std::move(inner));
    }
}

// ---- the header ----

template <class T>
void set_once(std::optional<T>& slot, T value, const char* name) {
    // The caller has parsed the value by now, so a second line with a bad value reports the value
    // and not the repetition.
    if (slot) throw Failure{std::string("the header gives ") + name + " twice"};
    slot = std::move(value);
}

// Parsed straight into 64 unsigned bits: going through a double would round seeds above 2^53. A
// minus sign is refused, as from_chars takes none for unsigned types.
std::uint64_t seed(const std::string& text) {
    std::uint64_t out = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (error != std::errc() || end != text.data() + text.size())
        throw Failure{"N must be a whole number from 0 to 18446744073709551615, not '" + text + "'"};
    return out;
}

void parse_data(Words& w, Header& h) {
    std::string name = w.word("fresh|NAME");
    // The list existing at all records that the header has a data line. `data fresh` leaves it as
    // it is, empty if no file has been named, which differs from no list.
    if (!h.data) h.data.emplace();
    if (name == "fresh") return;
    if (!plain_file_name(name))
        throw Failure{"a data file is named by a plain file name (letters, digits, '.', '_', '-'), not '" + name + "'"};
    for (const DataFile& f : *h.data)
        if (f.name == name) throw Failure{"the header gives the data file '" + name + "' twice"};
    const std::string encoded = w.word("BASE64");
    const std::string too_large = "the data of '" + name + "' is larger than the " +
                                  std::to_string(start_data_file_limit) + " bytes the game reads of a file";
    // Measured before decoding, so a huge one costs no second copy.
    if (encoded.size() > (start_data_file_limit + 2) / 3 * 4) throw Failure{too_large};
    std::optional<std::string> bytes = base64_decode(encoded);
    if (!bytes) throw Failure{"the data of '" + name + "' is not base64"};
    // Needed as well as the length check: base64 writes 3 bytes as 4 characters, rounded up. With
    // a limit of 100 the longest text let through would be 102 / 3 * 4 = 136 characters, which can
    // hold 102 bytes.
    if (bytes->size() > start_data_file_limit) throw Failure{too_large};
    h.data->push_back({name, std::move(*bytes)});
}

struct HeaderForm {
    std::string_view name;
    std::string_view usage;
    void (*parse)(Words&, Header&);
};

// Single values go through set_once and may be given once; `input-only` and `ads skipped` only
// switch a flag on, so repeating them changes nothing.
const HeaderForm header_forms[] = {
    {"input-only", "input-only", [](Words&, Header& h) { h.input_only = true; }},
    {"scene", "scene NAME", [](Words& w, Header& h) { set_once(h.scene, w.word("NAME"), "scene"); }},
    {"seed", "seed N", [](Words& w, Header& h) { set_once(h.seed, seed(w.word("N")), "seed"); }},
    {"frame-time", "frame-time S",
     [](Words& w, Header& h) { set_once(h.frame_seconds, frame_time(w.word("S")), "frame-time"); }},
    {"build", "build TEXT", [](Words& w, Header& h) { set_once(h.build, w.word("TEXT"), "build"); }},
    {"content", "content TEXT", [](Words& w, Header& h) { set_once(h.content, w.word("TEXT"), "content"); }},
    {"screen", "screen W H [full-screen]", [](Words& w, Header& h) { set_once(h.screen, screen_size(w), "screen"); }},
    {"display", "display W H",
     [](Words& w, Header& h) {
         Screen display = screen_size(w);
         // screen_size also accepts the full-screen word, which means nothing for a display.
         if (display.full_screen) throw Failure{"a display has no full-screen"};
         set_once(h.display, display, "display");
     }},
    {"data", "data fresh | data NAME BASE64", parse_data},
    {"ads", "ads skipped",
     [](Words& w, Header& h) {
         const std::string what = w.word("skipped");
         if (what != "skipped") throw Failure{"the player's ads are 'skipped', not '" + what + "'"};
         h.skip_ads = true;
     }},
};

// Only looks, so the first word is still there for whichever parser takes the line.
const HeaderForm* header_form(Words& words) {
    for (const HeaderForm& form : header_forms)
        if (words.next_is(form.name)) return &form;
    return nullptr;
}

void parse_header_line(Words& words, const HeaderForm& form, Header& header) {
    try {
        // Takes the name that header_form has already matched.
        words.word("header word");
        form.parse(words, header);
        if (!words.at_end()) throw Failure{"too many arguments"};
    } catch (const Failure& f) {
        // Header lines do not nest, so no message can arrive with a usage already in it, as it can
        // in parse_action.
        throw Failure{f.message + " (usage: " + std::string(form.usage) + ")"};
    }
}

}  // namespace

Script parse(std::string_view text, ParseOptions options) {
    Script script;
    // The script's own `input-only` line can switch this on, but no line switches it off, so the
    // caller's choice holds.
    script.header.input_only = options.input_only;
    bool in_header = true;  // until the first line that is not a header line
    int number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline. The test is needed because npos + 1 wraps to 0, which
        // would start the text over and never end the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank lines are skipped, so the numbers match the text as an editor shows
        // it, from 1.
        ++number;

        // Trimmed after the comment is cut, to drop the space that stood before the '#' as well.
        std::string_view body = trim(strip_comment(line));
        if (body.empty()) continue;
        Words words(body);
        try {
            // Past the header, `screen` is the player resizing the window.
            const HeaderForm* header = header_form(words);
            // In `screen 800 600`, `frames 10`, `screen 1024 768` the first line sets the header's
            // screen and the last falls through to become a command.
            if (header && (in_header || header->name != "screen")) {
                if (!in_header)
                    throw Failure{std::string(header->name) +
                                  " belongs to the header: it must come before every command"};
                parse_header_line(words, *header, script.header);
                continue;
            }
            // Set before the command is parsed, so a line that fails as a command still ends the
            // header.
            in_header = false;
            Action action = parse_action(words);
            // The header is complete by now, so the rule covers every command whichever header
            // line switched it on.
            if (script.header.input_only) make_input_only(action);
            script.commands.push_back({number, std::string(body), std::move(action)});
        } catch (const Failure& f) {
            // Parsing goes on with the next line. The commands that did parse stay in the script
            // next to the errors, so a caller has to look at `errors` before running it.
            script.errors.push_back({number, f.message});
        }
    }
    return script;
}

std::string word(std::string_view text) {
    // Empty text needs the quotes, or it would vanish from the line. A '#' gets them wherever it
    // stands, though it starts a comment only at the start of a word.
    if (!text.empty() && text.find_first_of(" \t\"\\#") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        // Escapes the two characters that Words::quoted treats specially: say "x" becomes "say
        // \"x\"" and is read back as it was.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

}  // namespace quarnel::script
