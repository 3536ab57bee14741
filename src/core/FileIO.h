#pragma once
// Whole-file reading with a size limit, and saving that never loses the
// previous file: the bytes go to a temporary file in the target's folder, which
// is flushed to disk and only then renamed over the target. A failure at any
// point leaves the target as it was and removes the temporary file. A link is
// followed (its target is replaced, the link stays); a write-protected target is
// refused; temporary files left by earlier interrupted saves of the same target
// are removed, those of saves still running (another instance) are not.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/LargeBlocks.h"

namespace qem::files {

// Larger files are refused: no file of the system comes near this, and a
// hostile one must not make the program allocate without bound.
inline constexpr std::size_t kMaxFileBytes = 256u * 1024u * 1024u;

// Empty on success, else the German description of the failure.
std::string ReadWholeFile(const std::string& path, std::string& bytes);
std::string ReadWholeFile(const std::string& path, LargeBytes& bytes);  // a project, some megabytes
std::string WriteFileReplacing(const std::string& target, std::string_view bytes);

// A write beyond the process's file-size limit (ulimit -f) would end the
// program by signal, leaving its temporary file; each program calls this at
// start so that such a write fails as an error ("Datei zu groß") instead.
void IgnoreFileSizeLimitSignal();

// The system's description of an errno value ("Datei nicht gefunden" ...).
// `writing` tells a missing folder on saving from a missing file on opening.
std::string SystemErrorDescription(int err, bool writing);

// The low-level write of one chunk (returns bytes written or -1 with errno set),
// replaceable so that tests can make a save fail midway. An empty function
// restores the real one.
using WriteChunk = std::function<long(int fd, const char* data, std::size_t size)>;
void SetWriteChunkForTesting(WriteChunk chunk);

}  // namespace qem::files
