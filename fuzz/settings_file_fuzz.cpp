// The settings-file decoder takes any bytes: whole valid files give their
// entries, anything else an error and no entries. Accepted entries encode to
// a file that decodes to the same entries.
#include <cstdint>

#include "engine/core/settings_format.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::DecodedSettings decoded = engine::decode_settings(as_text(data, size));
    if (!decoded.error.empty()) {
        require(decoded.entries.empty(), "a damaged file gives no entries");
        return 0;
    }
    const engine::DecodedSettings again = engine::decode_settings(engine::encode_settings(decoded.entries));
    require(again.error.empty(), "an encoded table decodes");
    require(again.entries == decoded.entries, "an encoded table decodes to the same entries");
    return 0;
}
