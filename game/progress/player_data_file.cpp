/*
 * Converts a PlayerData to and from a byte stream of typed records in one fixed order. Writing
 * checks the caller's values first and then appends through Writer. Reading moves one Reader
 * forward through functions that each consume one record, and the root and library ids found early
 * are handed to the later ones, which check against them. Ids may differ from those written here,
 * but names, member order and types may not. The first mismatch throws SaveFileError with its byte
 * offset, so the caller gets a complete PlayerData or an exception.
 */
#include "game/progress/player_data_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <string>

// The bit casts between float and 32-bit integer in Reader and Writer rely on this layout.
static_assert(std::numeric_limits<float>::is_iec559, "the file stores IEEE 754 floats");

namespace {

// The records, in file order: stream header, library, class with members
// and types (holding the four floats), the level as a string object or the
// null object, message end.
enum RecordType : std::uint8_t {
    stream_header = 0,
    class_with_members_and_types = 5,
    string_object = 6,
    null_object = 10,
    message_end = 11,
    library = 12,
};

// Ids the writer hands out. The reader accepts others, provided that the root, library and level
// ids differ from one another and later references match.
constexpr std::int32_t written_root_id = 1;
constexpr std::int32_t written_library_id = 2;
constexpr std::int32_t written_level_id = 3;
// Unlike the ids above, the reader demands these three values exactly.
constexpr std::int32_t header_id = -1;
constexpr std::int32_t major_version = 1;
constexpr std::int32_t minor_version = 0;

constexpr std::string_view class_name = "PlayerData";
constexpr std::uint8_t primitive_kind = 0;
constexpr std::uint8_t string_kind = 1;
constexpr std::uint8_t single_float_type = 11;

// Name and kind byte of one member. The stream holds the names of all members first, then all the
// kinds, then a type byte for each primitive one.
struct Member {
    std::string_view name;
    std::uint8_t kind;
};
constexpr std::array<Member, 5> members{{
    {"x", primitive_kind},
    {"y", primitive_kind},
    {"z", primitive_kind},
    {"r", primitive_kind},
    {"l", string_kind},
}};
// The floats have to be the first entries of `members`, because loops up to this count index that
// table for their names.
constexpr std::size_t float_count = 4;

// Five groups of seven bits hold 35 bits, enough for the 31-bit maximum but able to exceed it, so
// length_prefix also checks the decoded value.
constexpr std::size_t max_length_prefix = 5;
constexpr std::uint64_t max_string_length = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t max_shown_bytes = 40;

// Callers pass types the format expects, so each has a name; a type found in the file is printed
// as a bare number instead.
std::string record_label(std::uint8_t type) {
    std::string name;
    switch (type) {
        case stream_header:
            name = "stream header";
            break;
        case class_with_members_and_types:
            name = "class with members and types";
            break;
        case string_object:
            name = "string object";
            break;
        case null_object:
            name = "null object";
            break;
        case message_end:
            name = "message end";
            break;
        case library:
            name = "library";
            break;
    }
    return std::to_string(type) + " (" + name + ")";
}

// For values that have failed std::isfinite: a finite one would be shown as an infinity.
std::string float_text(float value) {
    if (std::isnan(value)) return "nan";
    return value > 0 ? "inf" : "-inf";
}

std::string byte_count(std::size_t count) { return std::to_string(count) + (count == 1 ? " byte" : " bytes"); }

// Offset of the first byte that does not start a well-formed UTF-8 sequence
// (overlong forms, surrogates and code points past U+10FFFF included), or
// npos when the text is valid.
std::size_t find_invalid_utf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        std::size_t length = 1;
        std::uint32_t code = lead;
        // `smallest` is the least code point that needs this many bytes; a lower result is an
        // overlong form. C0 80 decodes to 0, which is below 0x80, and is rejected.
        std::uint32_t smallest = 0;
        if (lead >= 0xf0 && lead <= 0xf7) {
            length = 4, code = lead & 0x07u, smallest = 0x10000;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3, code = lead & 0x0fu, smallest = 0x800;
        } else if (lead >= 0xc0 && lead <= 0xdf) {
            length = 2, code = lead & 0x1fu, smallest = 0x80;
        } else if (lead >= 0x80) {
            // Reached by continuation bytes, which cannot lead a sequence, and by F8 to FF.
            return i;
        }
        // Comes before the loop reads ahead; the subtraction cannot wrap because i is below the
        // size.
        if (text.size() - i < length) return i;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xc0u) != 0x80u) return i;
            code = (code << 6) | (next & 0x3fu);
        }
        const bool surrogate = code >= 0xd800 && code <= 0xdfff;
        if (code < smallest || code > 0x10ffff || surrogate) return i;
        i += length;
    }
    return std::string_view::npos;
}

// Text from a damaged file, made safe and short enough for a message.
std::string printable(std::string_view text) {
    const auto continues = [&](std::size_t i) { return (static_cast<std::uint8_t>(text[i]) & 0xc0u) == 0x80u; };
    // A cut at 40 bytes can land inside a character, so the loop steps back to its lead byte,
    // which is then left out too: a three-byte character starting at byte 39 moves the cut to 39.
    std::size_t cut = std::min(text.size(), max_shown_bytes);
    while (cut > 0 && cut < text.size() && continues(cut)) --cut;  // keep whole characters
    std::string out = "\"";
    for (const char c : text.substr(0, cut)) {
        const auto byte = static_cast<std::uint8_t>(c);
        // Quotes and backslashes are escaped as well, so the closing quote and each escape stay
        // unambiguous; a newline appears as \x0a. Bytes from 0x80 up pass through, since the text
        // given has already been checked as UTF-8 or is a constant.
        if (byte < 0x20 || byte == 0x7f || c == '"' || c == '\\') {
            constexpr char hex[] = "0123456789abcdef";
            out += {'\\', 'x', hex[byte >> 4], hex[byte & 0xfu]};
        } else {
            out += c;
        }
    }
    return out + (cut < text.size() ? "\"..." : "\"");
}

// A cursor over a borrowed span, whose bytes must outlive the reader. `offset_` never passes the
// end, since each read first checks what is left; that keeps the unsigned subtractions from
// wrapping. The `what` arguments serve only to name the field in messages.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t offset() const { return offset_; }

    // Takes the offset explicitly because the cursor has often moved past the bad value by the
    // time it is known; callers save offset() before reading.
    [[noreturn]] void fail_at(std::size_t at, const std::string& what) const {
        throw SaveFileError("byte " + std::to_string(at) + ": " + what);
    }

    std::uint8_t byte(std::string_view what) {
        need(1, what);
        return bytes_[offset_++];
    }

    std::uint32_t uint32(std::string_view what) {
        need(4, what);
        std::uint32_t value = 0;
        // Lowest byte first, assembled by shifts so that the host's byte order does not matter: 01
        // 02 00 00 gives 513.
        for (int i = 0; i < 4; ++i) value |= std::uint32_t{bytes_[offset_++]} << (8 * i);
        return value;
    }

    std::int32_t int32(std::string_view what) { return static_cast<std::int32_t>(uint32(what)); }

    float single(std::string_view what) { return std::bit_cast<float>(uint32(what)); }

    // A position or heading: NaN or an infinity would put the player nowhere.
    float finite_single(std::string_view what) {
        const std::size_t at = offset_;
        const float value = single(what);
        if (!std::isfinite(value))
            fail_at(at, std::string(what) + " is " + float_text(value) + ", not a finite number");
        return value;
    }

    std::string string(std::string_view what) {
        const std::size_t start = offset_;
        const std::uint64_t length = length_prefix(what);
        const std::size_t left = bytes_.size() - offset_;
        // Compared as 64 bits, before the cast and the view below, so a damaged length cannot make
        // the view reach beyond the span.
        if (length > left) {
            fail_at(start, std::string(what) + " length " + std::to_string(length) +
                               " runs past the end of the file (" + byte_count(left) + " left)");
        }
        const std::string_view text(reinterpret_cast<const char*>(bytes_.data() + offset_),
                                    static_cast<std::size_t>(length));
        // `bad` is relative to the text and the cursor still stands at the text's start, so their
        // sum is the place in the file.
        if (const auto bad = find_invalid_utf8(text); bad != std::string_view::npos) {
            fail_at(offset_ + bad, std::string(what) + " is not valid UTF-8");
        }
        offset_ += text.size();
        return std::string(text);
    }

    void expect_end() const {
        if (const auto left = bytes_.size() - offset_; left != 0) {
            fail_at(offset_, byte_count(left) + " after the message end");
        }
    }

private:
    void need(std::size_t count, std::string_view what) const {
        if (const auto left = bytes_.size() - offset_; left < count) {
            fail_at(offset_, "file too short for the " + std::string(what) + " (needs " + byte_count(count) + ", " +
                                 byte_count(left) + " left)");
        }
    }

    // Seven bits per byte, lowest first; the high bit says another follows.
    std::uint64_t length_prefix(std::string_view what) {
        const std::size_t start = offset_;
        const std::string label = std::string(what) + " length prefix";
        std::uint64_t length = 0;
        for (std::size_t i = 0; i < max_length_prefix; ++i) {
            const std::uint8_t part = byte(label);
            // Byte i supplies the bits from 7 * i up: AC 02 gives 44 + 2 * 128 = 300.
            length |= std::uint64_t{part & 0x7fu} << (7 * i);
            if ((part & 0x80u) == 0) {
                if (length > max_string_length) {
                    fail_at(start, label + " gives " + std::to_string(length) + ", more than the largest length " +
                                       std::to_string(max_string_length));
                }
                return length;
            }
        }
        // Reached when the fifth byte still has its high bit set.
        fail_at(start, label + " is longer than " + byte_count(max_length_prefix));
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

// The offset is taken before the read so that the message points at the type byte itself; the
// other expect functions do the same.
void expect_record(Reader& in, std::uint8_t type) {
    const auto at = in.offset();
    if (const auto found = in.byte("record type"); found != type) {
        in.fail_at(at, "expected record type " + record_label(type) + ", found " + std::to_string(found));
    }
}

// Messages read "expected <what> <value><note>, found <value>".
void expect_int32(Reader& in, std::int32_t expected, std::string_view what, std::string_view note = "") {
    const auto at = in.offset();
    if (const auto found = in.int32(what); found != expected) {
        in.fail_at(at, "expected " + std::string(what) + " " + std::to_string(expected) + std::string(note) +
                           ", found " + std::to_string(found));
    }
}

void expect_string(Reader& in, std::string_view expected, std::string_view what) {
    const auto at = in.offset();
    if (const auto found = in.string(what); found != expected) {
        in.fail_at(at, "expected " + std::string(what) + " " + printable(expected) + ", found " + printable(found));
    }
}

void expect_member_byte(Reader& in, std::uint8_t expected, std::string_view what, std::string_view label,
                        std::string_view member) {
    const auto at = in.offset();
    if (const auto found = in.byte(what); found != expected) {
        in.fail_at(at, "expected " + std::string(what) + " " + std::to_string(expected) + " (" + std::string(label) +
                           ") for member " + printable(member) + ", found " + std::to_string(found));
    }
}

// Returns the root id.
std::int32_t read_stream_header(Reader& in) {
    expect_record(in, stream_header);
    // Any root id is accepted here; read_class later demands the same one.
    const auto root_id = in.int32("root id");
    expect_int32(in, header_id, "header id");
    expect_int32(in, major_version, "major version");
    expect_int32(in, minor_version, "minor version");
    return root_id;
}

// Returns the library id; the name may be anything.
std::int32_t read_library(Reader& in, std::int32_t root_id) {
    expect_record(in, library);
    const auto at = in.offset();
    const auto library_id = in.int32("library id");
    if (library_id == root_id) {
        in.fail_at(at, "library id " + std::to_string(library_id) + " is already the root id");
    }
    // Read to check it and step over it; the text is dropped.
    in.string("library name");
    return library_id;
}

// The order is the member names, their kinds, one type byte per float, the library id and then the
// four values. Fills x, y, z and r; the level follows as a record of its own.
void read_class(Reader& in, std::int32_t root_id, std::int32_t library_id, PlayerData& data) {
    expect_record(in, class_with_members_and_types);
    expect_int32(in, root_id, "object id", " (the root id)");
    expect_string(in, class_name, "class name");
    expect_int32(in, static_cast<std::int32_t>(members.size()), "member count");
    for (const auto& member : members) expect_string(in, member.name, "member name");
    for (const auto& member : members) {
        const auto label = member.kind == primitive_kind ? "primitive" : "string";
        expect_member_byte(in, member.kind, "kind", label, member.name);
    }
    for (std::size_t i = 0; i < float_count; ++i) {
        // The string member has no such byte, so the loop stops after the floats.
        expect_member_byte(in, single_float_type, "primitive type", "single-precision float", members[i].name);
    }
    expect_int32(in, library_id, "library id", " (the library record's id)");
    data.x = in.finite_single("value of \"x\"");
    data.y = in.finite_single("value of \"y\"");
    data.z = in.finite_single("value of \"z\"");
    data.r = in.finite_single("value of \"r\"");
}

// Reads the type byte itself instead of calling expect_record because two types are valid here.
// The null object has no body, so an absent level consumes nothing more.
std::optional<std::string> read_level(Reader& in, std::int32_t root_id, std::int32_t library_id) {
    const auto at = in.offset();
    const auto type = in.byte("record type");
    if (type == null_object) return std::nullopt;
    if (type != string_object) {
        in.fail_at(at, "expected record type " + record_label(string_object) + " or " + record_label(null_object) +
                           ", found " + std::to_string(type));
    }
    const auto id_at = in.offset();
    const auto id = in.int32("string object id");
    if (id == root_id || id == library_id) {
        in.fail_at(id_at, "string object id " + std::to_string(id) + " is already in use");
    }
    return in.string("level name");
}

// Appends to a growing buffer in the encodings that Reader decodes: numbers lowest byte first,
// string lengths in groups of seven bits. It checks nothing itself, so text from a caller has to
// pass check_writable first.
class Writer {
public:
    void byte(std::uint8_t value) { bytes_.push_back(value); }

    void uint32(std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    void int32(std::int32_t value) { uint32(static_cast<std::uint32_t>(value)); }

    void single(float value) { uint32(std::bit_cast<std::uint32_t>(value)); }

    void string(std::string_view text) {
        // Loses nothing for text that passed check_writable, whose limit fits in 31 bits.
        auto length = static_cast<std::uint32_t>(text.size());
        for (; length >= 0x80; length >>= 7) {
            // The cast keeps the low seven bits and the high bit just set: 300 goes out as AC,
            // then the remaining 2 as 02.
            bytes_.push_back(static_cast<std::uint8_t>(length | 0x80));
        }
        bytes_.push_back(static_cast<std::uint8_t>(length));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }

    // Moves the buffer out, so this is meant as the last call on a writer.
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Holds text to the same length and UTF-8 rules that Reader::string enforces, so a string that
// could not be read back is refused before it is written.
void check_writable(std::string_view text, std::string_view what) {
    if (text.size() > max_string_length) {
        throw SaveFileError("cannot write the " + std::string(what) + ": " + std::to_string(text.size()) +
                            " bytes is too long");
    }
    if (const auto bad = find_invalid_utf8(text); bad != std::string_view::npos) {
        throw SaveFileError("cannot write the " + std::string(what) + ": not valid UTF-8 at byte " +
                            std::to_string(bad));
    }
}

}  // namespace

// Checks everything that comes from the caller before the first byte is produced, so a refused
// value leaves no partial stream. The record order below has to match the calls in
// read_player_data.
std::vector<std::uint8_t> write_player_data(const PlayerData& data, std::string_view library_name) {
    check_writable(library_name, "library name");
    if (data.l) check_writable(*data.l, "level name");
    // In the order of the first entries of `members`, because one index picks both the value and
    // its name for the message.
    const float values[float_count] = {data.x, data.y, data.z, data.r};
    for (std::size_t i = 0; i < float_count; ++i)
        if (!std::isfinite(values[i]))
            throw SaveFileError("cannot write the value of \"" + std::string(members[i].name) +
                                "\": " + float_text(values[i]) + " is not a finite number");

    Writer out;
    out.byte(stream_header);
    out.int32(written_root_id);
    out.int32(header_id);
    out.int32(major_version);
    out.int32(minor_version);

    out.byte(library);
    out.int32(written_library_id);
    out.string(library_name);

    out.byte(class_with_members_and_types);
    out.int32(written_root_id);
    out.string(class_name);
    out.int32(static_cast<std::int32_t>(members.size()));
    for (const auto& member : members) out.string(member.name);
    for (const auto& member : members) out.byte(member.kind);
    for (std::size_t i = 0; i < float_count; ++i) out.byte(single_float_type);
    // Refers back to the library record above; read_class rejects any other id.
    out.int32(written_library_id);
    for (const float value : values) out.single(value);

    // An absent level becomes the null object and an empty one a string object of length 0, so the
    // two stay distinct when read back.
    if (data.l) {
        out.byte(string_object);
        out.int32(written_level_id);
        out.string(*data.l);
    } else {
        out.byte(null_object);
    }
    out.byte(message_end);
    return out.take();
}

// The calls have to follow the record order, since each starts where the last one left the cursor.
// `data` is returned only after the message end has been found with no bytes behind it.
PlayerData read_player_data(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    PlayerData data;
    const auto root_id = read_stream_header(in);
    const auto library_id = read_library(in, root_id);
    read_class(in, root_id, library_id, data);
    data.l = read_level(in, root_id, library_id);
    expect_record(in, message_end);
    in.expect_end();
    return data;
}
