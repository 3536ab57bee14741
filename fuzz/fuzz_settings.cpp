/*
 * Fuzz entry that parses each input into fresh user settings and serialises them back.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qem::UserSettings s;
    qem::ParseSettingsBytes(s, std::string_view(reinterpret_cast<const char*>(data), size));
    (void)qem::SettingsFileBytes(s);
    return 0;
}
