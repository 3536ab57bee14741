/*
 * Fuzz entry that parses each input as a valve file into a fresh valve and serialises it back.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/CatalogueFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qem::PresettingValve v;
    qem::ParseValveBytes(v, std::string_view(reinterpret_cast<const char*>(data), size));
    (void)qem::ValveFileBytes(v);
    return 0;
}
