/*
 * Reads a whole file into memory, and replaces a file's content by writing a temporary file beside
 * it and renaming that over the target. errno values are turned into the system's German message
 * texts. Both operations return an empty string on success and the message otherwise, so callers
 * test for emptiness. Writes go through WriteSome, which a test can redirect with
 * SetWriteChunkForTesting to simulate short or failing writes; the hook is a function-local static
 * shared by all calls.
 */
#include "files/FileIO.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace qem::files {
namespace {

// A function-local static, so the hook is constructed on first use; it stays empty until a test
// sets it.
WriteChunk& ChunkWriter() {
    static WriteChunk writer;
    return writer;
}

// Returns the count written, or a negative value with errno set as write does; the caller loops
// over short writes.
long WriteSome(int fd, const char* data, std::size_t size) {
    if (ChunkWriter()) return ChunkWriter()(fd, data, size);
    return static_cast<long>(::write(fd, data, size));
}

// The folder whose entry the rename changes: "a/b" gives "a", "/x" gives "/", and a bare name "x"
// gives the current folder ".".
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Closes the descriptor on every return path of ReadWholeFile; a negative fd is left alone.
struct FdCloser {
    int fd;
    ~FdCloser() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

void SetWriteChunkForTesting(WriteChunk chunk) { ChunkWriter() = std::move(chunk); }

// When writing, ENOENT means a folder on the path is missing, since the file itself is being
// created; when reading, it means the file is absent.
std::string SystemErrorDescription(int err, bool writing) {
    switch (err) {
        case ENOENT:
            return writing ? "Pfad nicht gefunden" : "Datei nicht gefunden";
        case ENOTDIR:
            return "Pfad nicht gefunden";
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
            return "Zugriff verweigert";
        case ENOSPC:
        case EDQUOT:
            return "Datenträger voll";
        case EIO:
            return "Geräte-Ein-/Ausgabefehler";
        case EFBIG:
        case ENOMEM:
            return "Datei zu groß";
        case ENAMETOOLONG:
            return "Dateiname oder -nummer falsch";
        default:
            return "Pfad/Datei-Zugriffsfehler";
    }
}

std::string ReadWholeFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return SystemErrorDescription(errno, false);
    FdCloser closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return SystemErrorDescription(errno, false);
    // Opening a folder read-only succeeds on POSIX systems, so it is caught here; EISDIR has no
    // case of its own and gets the general access message.
    if (S_ISDIR(st.st_mode)) return SystemErrorDescription(EISDIR, false);
    // Rejects an oversized regular file before reading. Other kinds, such as pipes, report no
    // usable size, so the loop counts the bytes as well.
    if (S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) > kMaxFileBytes) return "Datei zu groß";
    std::vector<char> buf(64 * 1024);
    for (;;) {
        const ssize_t n = ::read(fd, buf.data(), buf.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return SystemErrorDescription(errno, false);
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<std::size_t>(n) > kMaxFileBytes) {
            // When the limit is passed, no partial content is handed back.
            bytes.clear();
            return "Datei zu groß";
        }
        bytes.append(buf.data(), static_cast<std::size_t>(n));
    }
    return {};
}

std::string WriteFileReplacing(const std::string& path, std::string_view bytes) {
    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    mode_t mode = 0;
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) return SystemErrorDescription(EISDIR, true);
        mode = old.st_mode & 07777;
    } else {
        // umask can only be read by setting it, so it is set to 0 and restored at once.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    // mkstemp replaces the six X with a unique suffix. The temporary sits beside the target, so
    // the rename stays within one file system and replaces the file in one step.
    std::string tmp = path + ".tmp-XXXXXX";
    // mkstemp writes the generated name into its argument, so it needs a writable, null-terminated
    // buffer.
    std::vector<char> name(tmp.begin(), tmp.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return SystemErrorDescription(errno, true);
    tmp.assign(name.data());

    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return SystemErrorDescription(err, true);
    };

    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t chunk = std::min<std::size_t>(bytes.size() - done, 64 * 1024);
        const long n = WriteSome(fd, bytes.data() + done, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        // A write of zero bytes would loop forever, so it is taken as a full disk.
        if (n == 0) return fail(ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    // mkstemp creates the file readable and writable by the owner only, so the kept or default
    // mode is set before the file becomes visible.
    if (::fchmod(fd, mode) != 0) return fail(errno);
    // Flushing the content before the rename keeps a crash from leaving the target name on an
    // empty or partial file.
    if (::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return SystemErrorDescription(err, true);
    }
    // rename replaces an existing target in one step, so readers see either the old content or the
    // new.
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return SystemErrorDescription(err, true);
    }
    // Make the rename itself durable.
    const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure to open or sync the folder is ignored, because the new file is already in place.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace qem::files
