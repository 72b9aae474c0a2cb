/*
 * Feeds short script texts to parse and checks the three things a Script carries: the header, the
 * commands and the errors. One test gives bad lines and compares the number and message of each
 * error, another checks how words, quotes and comments are split, and the last two check
 * input-only scripts and the header. Each command holds its line, its text and an action, which
 * the tests read with std::get, so an action of the wrong kind fails the test too. parse itself
 * runs nothing, so no world is needed here.
 */
#include <gtest/gtest.h>

#include "app/script.h"

using namespace quarnel::script;

namespace {

// A bad line, and how its error message begins.
struct Expected {
    // Counted from 1 in the parsed text, with blank and comment lines included.
    int line;
    const char* message;
};

// N is deduced from the table, so a missing or extra error shows up as a difference in size. The
// size is asserted before the loop because the loop indexes both lists by the same i. A failed
// assert leaves this helper but not the test that called it.
template <std::size_t N>
void expect_errors(const Script& script, const Expected (&expected)[N]) {
    ASSERT_EQ(script.errors.size(), N);
    for (std::size_t i = 0; i < N; ++i) {
        SCOPED_TRACE(expected[i].message);
        EXPECT_EQ(script.errors[i].line, expected[i].line);
        // rfind with position 0 can match at the very start or not at all, so this is a prefix
        // test. It lets a row leave out the tail of a message, such as the usage text.
        EXPECT_EQ(script.errors[i].message.rfind(expected[i].message, 0), 0u) << script.errors[i].message;
    }
}

}  // namespace

TEST(ScriptParser, EveryBadLineIsNamedWithWhatIsWrong) {
    const char* text =
        "frames 1\n"
        "jump 3\n"
        "frames\n"
        "frames -1\n"
        "frames 2 3\n"
        "seconds soon\n"
        "set Porch LampSwitch toggles hello\n"
        "expect Porch LampSwitch\n"
        "key hold escape\n"
        "press \"Main Menu\n"
        "load City fast\n"
        "move Beacon 1 2\n"
        "expect log\n"
        "pointer move 1 two\n"
        "call Porch LampSwitch toggle [1, 2\n"
        "restart\n"
        "restart ToMenu now\n"
        "expect Porch Animator get_int(\"fit\" 1\n"
        "if sometimes Porch frames 1\n"
        "if active Porch\n"
        "if active Porch frames many\n"
        "expect Beacon Heartbeat beats 1e999\n"
        "touch tap 0 1 2\n"
        "touch down -1 1 2\n"
        "drag 1 2 3\n"
        "drag 1 2 3 4 0\n"
        "input-only\n"
        "walk-to 1\n"
        "fly-to 1 2 3 -4\n"
        "follow-arrow swim There\n"
        "follow-arrow walk\n"
        "axis Vertical 1e39\n"
        "pointer move 1 -4e38\n"
        "touch down 0 3.5e38 1\n"
        "move Beacon 1 2 1e300\n";
    const Expected expected[] = {
        {2, "unknown command 'jump'"},
        {3, "missing N (usage: frames N [at S])"},
        {4, "N must be a whole number of 0 or more, not '-1' (usage: frames N [at S])"},
        {5, "expected 'at S' after N, not '3' (usage: frames N [at S])"},
        {6, "S must be a number, not 'soon' (usage: seconds S)"},
        {7, "bad value hello: values are JSON, and text goes in double quotes (usage: set PATH CLASS FIELD VALUE)"},
        {8, "missing FIELD"},
        {9, "the key action must be down|up|press, not 'hold'"},
        {10, "a quote is not closed"},
        {11, "the load mode must be additive, not 'fast'"},
        {12, "missing Z"},
        {13, "missing TEXT"},
        {14, "Y must be a number, not 'two'"},
        {15, "bad value [1, 2"},
        {16, "missing SCENE (usage: restart SCENE)"},
        {17, "too many arguments (usage: restart SCENE)"},
        {18, "an operation's result is written OP() or OP(ARG), not 'get_int(\"fit\"'"},
        {19, "the condition must be active|inactive, not 'sometimes' (usage: if active|inactive PATH COMMAND)"},
        {20, "missing COMMAND (usage: if active|inactive PATH COMMAND)"},
        {21, "N must be a whole number of 0 or more, not 'many' (usage: frames N [at S])"},
        {22, "bad value 1e999"},
        {23, "the touch action must be down|move|up, not 'tap' (usage: touch down|move|up N X Y)"},
        {24, "N must be a whole number of 0 or more, not '-1'"},
        {25, "missing Y2 (usage: drag X1 Y1 X2 Y2 [FRAMES])"},
        {26, "FRAMES must be 1 or more"},
        {27, "input-only belongs to the header: it must come before every command"},
        {28, "missing Z (usage: walk-to X Z [TIMEOUT])"},
        {29, "TIMEOUT must be more than 0 seconds (usage: fly-to X Y Z [TIMEOUT])"},
        {30, "follow-arrow walks, drives or flies, not 'swim' (usage: follow-arrow walk|drive|fly UNTIL [TIMEOUT])"},
        {31, "missing UNTIL (usage: follow-arrow walk|drive|fly UNTIL [TIMEOUT])"},
        {32, "VALUE is beyond the range of the engine's numbers, '1e39' (usage: axis NAME VALUE)"},
        {33, "Y is beyond the range of the engine's numbers, '-4e38'"},
        {34, "X is beyond the range of the engine's numbers, '3.5e38'"},
        {35, "Z is beyond the range of the engine's numbers, '1e300'"},
    };
    Script script = parse(text);
    expect_errors(script, expected);
    // Parsing goes on past a bad line, and a bad line leaves no command behind, so just `frames 1`
    // remains. The size is asserted first because the next line reads element 0.
    ASSERT_EQ(script.commands.size(), 1u);
    EXPECT_EQ(script.commands[0].line, 1);
}

TEST(ScriptParser, QuotesCommentsAndValuesWithSpaces) {
    Script script = parse(
        "# a comment line\n"
        "\n"
        "  frames 3   # and a trailing one\r\n"
        "set \"Main Camera/Rig\" Tint color \"#ff0000\"\n"
        "call Menu Panel open [1, 2, 3]\n"
        "call Menu Panel close\n"
        "expect log \"mission #3 done\"\n"
        "expect no-log missing reference\n"
        "expect \"active\" Flag on true\n"
        "expect inactive Menu/Panel\n"
        "key press escape\n"
        "load LoadingBars/scene1 additive\n");
    // The message after << is evaluated only when the check fails, so errors[0] is not read from
    // an empty list.
    ASSERT_TRUE(script.errors.empty()) << script.errors[0].message;
    ASSERT_EQ(script.commands.size(), 10u);
    const auto& c = script.commands;

    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[0].text, "frames 3");
    EXPECT_EQ(std::get<RunFrames>(c[0].action).count, 3);

    const auto& set = std::get<SetField>(c[1].action);
    EXPECT_EQ(set.path, "Main Camera/Rig");
    EXPECT_EQ(set.field, "color");
    EXPECT_EQ(set.value, engine::Value("#ff0000"));

    const auto& open = std::get<Call>(c[2].action);
    EXPECT_EQ(open.operation, "open");
    ASSERT_TRUE(open.argument);
    // The value is the whole rest of the line, so the spaces after the commas don't split it into
    // several arguments.
    EXPECT_EQ(engine::to_text(*open.argument), "[1, 2, 3]");
    EXPECT_FALSE(std::get<Call>(c[3].action).argument);

    EXPECT_EQ(std::get<ExpectLog>(c[4].action).text, "mission #3 done");
    EXPECT_TRUE(std::get<ExpectLog>(c[4].action).present);
    // Text for the log needs no quotes even when it holds a space: both words arrive as one text.
    EXPECT_EQ(std::get<ExpectLog>(c[5].action).text, "missing reference");
    EXPECT_FALSE(std::get<ExpectLog>(c[5].action).present);

    const auto& field = std::get<ExpectField>(c[6].action);
    EXPECT_EQ(field.path, "active") << "a quoted word is a path, never a keyword";
    EXPECT_EQ(field.value, engine::Value(true));
    EXPECT_FALSE(std::get<ExpectActive>(c[7].action).active);

    EXPECT_EQ(std::get<Key>(c[8].action).action, KeyAction::press);
    EXPECT_TRUE(std::get<Load>(c[9].action).additive);
}

// A player has hands, not a debugger: in an input-only script whatever reaches
// past the input is a bad line, inside `if` too, and a press is a click.
TEST(ScriptParser, AnInputOnlyScriptRefusesWhatAPlayerCannotDo) {
    const char* body =
        "press Menu/Play\n"
        "move Player 1 2 3\n"
        "set Porch LampSwitch toggles 1\n"
        "call Porch LampSwitch toggle\n"
        "load City\n"
        "if active Porch call Porch LampSwitch toggle\n"
        "if active Porch press Menu/Play\n"
        "restart ToMenu\n"
        "touch down 0 10 20\n"
        "expect active Porch\n";
    const Script header = parse(std::string("# played by hand\ninput-only\n") + body);
    const Script flag = parse(body, {.input_only = true});
    const Script plain = parse(body);
    EXPECT_TRUE(plain.errors.empty());
    EXPECT_FALSE(plain.header.input_only);
    EXPECT_FALSE(std::get<Press>(plain.commands[0].action).by_pointer);
    for (const Script* script : {&header, &flag}) {
        const int first = script == &header ? 2 : 0;  // the header's two lines
        EXPECT_TRUE(script->header.input_only);
        std::vector<int> refused;
        for (const ParseError& e : script->errors) {
            refused.push_back(e.line - first);
            EXPECT_NE(e.message.find("is refused in an input-only script"), std::string::npos) << e.message;
        }
        EXPECT_EQ(refused, (std::vector<int>{2, 3, 4, 5, 6}));
        EXPECT_EQ(script->errors[0].message.rfind("move is refused", 0), 0u);
        ASSERT_EQ(script->commands.size(), 5u);
        EXPECT_TRUE(std::get<Press>(script->commands[0].action).by_pointer);
        const Command& guarded = *std::get<If>(script->commands[1].action).command;
        EXPECT_TRUE(std::get<Press>(guarded.action).by_pointer);
    }
}

TEST(ScriptParser, TheHeaderSaysHowTheRunStartsBeforeTheFirstCommand) {
    // The header ends at `frames 2 at 0.05`. The first `screen` therefore sets how the run starts,
    // while the second, after that line, is a command that resizes during the run.
    const Script script = parse(
        "# recorded\n"
        "input-only\n"
        "build 0.1.0\n"
        "content 0123abcd\n"
        "scene \"LoadingBars/scene1\"\n"
        "seed 18446744073709551615\n"
        "frame-time 0.025\n"
        "screen 640 360 full-screen\n"
        "display 1920 1080\n"
        "data fresh\n"
        "data settings.store aGVsbG8=\n"
        "data playerInfo.dat \"\"\n"
        "ads skipped\n"
        "frames 2 at 0.05\n"
        "screen 800 600\n"
        "pointer down 1 2 middle\n");
    ASSERT_TRUE(script.errors.empty()) << script.errors[0].line << ": " << script.errors[0].message;
    const Header& h = script.header;
    EXPECT_TRUE(h.input_only);
    EXPECT_EQ(h.build, "0.1.0");
    EXPECT_EQ(h.content, "0123abcd");
    EXPECT_EQ(h.scene, "LoadingBars/scene1");
    // This is 2^64 - 1, the largest 64-bit unsigned number. Read by way of a double it would round
    // up to 2^64 and no longer fit, so the seed has to be parsed as an integer.
    EXPECT_EQ(h.seed, 18446744073709551615ull);
    EXPECT_EQ(h.frame_seconds, 0.025);
    // All three are optional and are dereferenced below, so their presence is asserted first.
    ASSERT_TRUE(h.screen && h.display && h.data);
    EXPECT_EQ(h.screen->width, 640);
    EXPECT_TRUE(h.screen->full_screen);
    EXPECT_EQ(h.display->height, 1080);
    ASSERT_EQ(h.data->size(), 2u);
    EXPECT_EQ((*h.data)[0].name, "settings.store");
    EXPECT_EQ((*h.data)[0].bytes, "hello");
    EXPECT_EQ((*h.data)[1].bytes, "");
    EXPECT_TRUE(h.skip_ads);
    EXPECT_FALSE(parse("frames 1\n").header.skip_ads);

    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(std::get<RunFrames>(script.commands[0].action).seconds, 0.05);
    EXPECT_EQ(std::get<quarnel::script::Screen>(script.commands[1].action).width, 800) << "past the header, a resize";
    EXPECT_EQ(std::get<Pointer>(script.commands[2].action).button, 2);

    const Expected expected[] = {
        {2, "the header gives scene twice"},
        {3, "a data file is named by a plain file name (letters, digits, '.', '_', '-'), not '../secret'"},
        {4, "the data of 'x.dat' is not base64"},
        {5, "N must be a whole number from 0 to 18446744073709551615, not '-1'"},
        {6, "a frame time must be from 0.0001 to 1 second, not '5'"},
        {7, "a display has no full-screen"},
        {8, "W and H must be from 1 to 16384 pixels"},
        {9, "the player's ads are 'skipped', not 'watched' (usage: ads skipped)"},
        // The game reads no data file over a megabyte, and F9's picture of a
        // huge screen would take gigabytes.
        {10, "the data of 'big.dat' is larger than the 1048576 bytes the game reads of a file"},
        {11, "a screen of 16384 x 16384 is more than the 37748736 pixels a screen may have"},
        {13, "seed belongs to the header: it must come before every command"},
        {14, "a screen of 8193 x 4608 is more than the 37748736 pixels"},
    };
    // Four base64 characters carry three bytes, so 1398104 characters make 1048578 bytes, two over
    // the limit of 1048576.
    const std::string just_over_a_megabyte = "data big.dat " + std::string(1398104, 'A') + "\n";
    const Script bad = parse(
        "scene A\nscene B\n"
        "data ../secret AAAA\n"
        "data x.dat not*base64\n"
        "seed -1\n"
        "frame-time 5\n"
        "display 10 10 full-screen\n"
        "screen 0 10\n"
        "ads watched\n" +
        just_over_a_megabyte +
        "screen 16384 16384\n"
        "frames 1\n"
        "seed 3\n"
        "screen 8193 4608\n");
    expect_errors(bad, expected);
    // The largest sizes that still pass. 1398100 characters make 1048575 bytes, the last multiple
    // of three under the limit, and 8192 x 4608 is exactly 37748736 pixels, where one more column
    // is refused above.
    const Script largest = parse("data big.dat " + std::string(1398100, 'A') + "\nscreen 8192 4608\nframes 1\n");
    EXPECT_TRUE(largest.errors.empty()) << largest.errors[0].message;
    EXPECT_EQ(largest.header.data->at(0).bytes.size(), 1048575u);
}
