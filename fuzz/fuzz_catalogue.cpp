/*
 * Fuzz entry that clears one catalogue reused across inputs, parses the bytes into it with a flag
 * taken from the input length's parity, then serialises the result again.
 */
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "files/CatalogueFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto c = std::make_unique<qem::RadiatorCatalog>();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    qem::ClearCatalogueTypes(*c);
    qem::ParseCatalogueBytes(*c, bytes, size % 2 == 0);
    (void)qem::CatalogueFileBytes(*c);
    return 0;
}
