/*
 * Fuzz entry that parses each input as a heat-load import into one project reused across inputs
 * and cleared before every run.
 */
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "files/ImportFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto p = std::make_unique<qem::Project>();
    qem::ClearImportData(*p);
    qem::ImportReadInfo info;
    qem::ParseImportBytes(*p, std::string_view(reinterpret_cast<const char*>(data), size), &info);
    return 0;
}
