/*
 * Fuzz entry that parses each input as a project file into a reused, cleared project and fresh
 * settings, then writes it back in the language the parse left in the settings.
 */
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "files/ProjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto p = std::make_unique<qem::Project>();
    qem::ClearProject(*p);
    qem::UserSettings s;
    qem::ParseProjectBytes(*p, s, std::string_view(reinterpret_cast<const char*>(data), size));
    (void)qem::ProjectFileBytes(*p, s.language);
    return 0;
}
