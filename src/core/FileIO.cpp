#include "core/FileIO.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qem::files {
namespace {

WriteChunk& ChunkWriter() {
    static WriteChunk writer;
    return writer;
}

long WriteSome(int fd, const char* data, std::size_t size) {
    if (ChunkWriter()) return ChunkWriter()(fd, data, size);
    return static_cast<long>(::write(fd, data, size));
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a chain of symbolic links ends at (itself when it is none), so that
// a save replaces the file the link points to and keeps the link. A target
// that does not exist yet is fine; a loop is ELOOP.
int ResolveLinks(std::string& path) {
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        std::vector<char> target(static_cast<std::size_t>(std::max<off_t>(st.st_size, 255)) + 1);
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) return errno;
        if (static_cast<std::size_t>(n) >= target.size()) return ENAMETOOLONG;
        std::string next(target.data(), static_cast<std::size_t>(n));
        if (next.empty()) return ENOENT;
        if (next.front() != '/') next = FolderOf(path) + "/" + next;
        path = std::move(next);
    }
    return ELOOP;
}

// Temporary files of one target share a short prefix made from a hash of its
// name, so any target name that fits the folder also fits its temporary file,
// and the leftovers of interrupted saves of that target can be found again.
std::string TempPrefix(const std::string& base) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : base) h = (h ^ c) * 16777619u;
    static const char* const kHex = "0123456789abcdef";
    std::string prefix = ".~qem";
    for (int shift = 28; shift >= 0; shift -= 4) prefix += kHex[(h >> shift) & 0xFu];
    return prefix + ".";
}

bool IsTempOf(const std::string& entry, const std::string& prefix, const std::string& base) {
    auto endsInSixNameChars = [&](std::size_t from) {
        if (entry.size() != from + 6) return false;
        return std::all_of(entry.begin() + static_cast<long>(from), entry.end(),
                           [](unsigned char c) { return std::isalnum(c) != 0; });
    };
    if (entry.compare(0, prefix.size(), prefix) == 0) return endsInSixNameChars(prefix.size());
    // The longer names of earlier versions of the program: NAME.tmp-XXXXXX.
    const std::string old = base + ".tmp-";
    return entry.compare(0, old.size(), old) == 0 && endsInSixNameChars(old.size());
}

// Leftovers of earlier saves of this target that were interrupted before their
// rename. A save holds a lock on its temporary file until the rename, so a file
// that cannot be locked belongs to a save still running (another instance of
// the program) and stays; the lock is held while unlinking, so a save that
// locks its file just after finds it gone and starts over (see LockedTemp).
void RemoveLeftovers(const std::string& folder, const std::string& prefix, const std::string& base,
                     const std::string& keep) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name == keep || !IsTempOf(name, prefix, base)) continue;
        const std::string full = folder + "/" + name;
        const int fd = ::open(full.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(full.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

// Creates the temporary file and locks it for the whole save. Between the
// creation and the lock another save's cleanup may have taken it for a
// leftover and removed it; a file that has no name any more is given up for a
// new one.
int LockedTemp(std::string& tmp) {
    const std::string pattern = tmp;
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        const int fd = ::mkstemp(name.data());
        if (fd < 0) return -errno;
        struct stat st {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) {
            tmp.assign(name.data());
            return fd;
        }
        ::close(fd);
    }
    return -EAGAIN;
}

struct FdCloser {
    int fd;
    ~FdCloser() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

void SetWriteChunkForTesting(WriteChunk chunk) { ChunkWriter() = std::move(chunk); }

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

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

namespace {

// Reads into the buffer as it grows: a regular file straight into a buffer of
// its size (one allocation, no copy), anything else (a pipe) in chunks.
template <class Bytes>
std::string ReadWholeFileInto(const std::string& path, Bytes& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return SystemErrorDescription(errno, false);
    FdCloser closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return SystemErrorDescription(errno, false);
    if (S_ISDIR(st.st_mode)) return SystemErrorDescription(EISDIR, false);
    if (S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) > kMaxFileBytes) return "Datei zu groß";
    // The size is a guess only: the file may grow or shrink while it is read.
    std::size_t capacity = S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) + 1 : 64 * 1024;
    std::size_t filled = 0;
    for (;;) {
        if (filled == capacity) capacity = std::min(capacity * 2, kMaxFileBytes + 1);
        bytes.resize(capacity);
        const ssize_t n = ::read(fd, bytes.data() + filled, capacity - filled);
        if (n < 0) {
            if (errno == EINTR) continue;
            bytes.clear();
            return SystemErrorDescription(errno, false);
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
        if (filled > kMaxFileBytes) {
            bytes.clear();
            return "Datei zu groß";
        }
    }
    bytes.resize(filled);
    return {};
}

}  // namespace

std::string ReadWholeFile(const std::string& path, std::string& bytes) { return ReadWholeFileInto(path, bytes); }
std::string ReadWholeFile(const std::string& path, LargeBytes& bytes) { return ReadWholeFileInto(path, bytes); }

std::string WriteFileReplacing(const std::string& target, std::string_view bytes) {
    std::string path = target;
    if (const int err = ResolveLinks(path)) return SystemErrorDescription(err, true);

    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    // A write-protected file is refused as writing into it would be: the rename
    // below would replace it regardless of its own permissions (and for root).
    mode_t mode = 0;
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) return SystemErrorDescription(EISDIR, true);
        mode = old.st_mode & 07777;
        if ((mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0) return SystemErrorDescription(EACCES, true);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    const std::string folder = FolderOf(path);
    const std::string base = BaseOf(path);
    const std::string prefix = TempPrefix(base);
    std::string tmp = (folder == "/" ? "" : folder) + "/" + prefix + "XXXXXX";
    const int fd = LockedTemp(tmp);
    if (fd < 0) return SystemErrorDescription(-fd, true);
    RemoveLeftovers(folder, prefix, base, BaseOf(tmp));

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
        if (n == 0) return fail(ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    if (::fchmod(fd, mode) != 0) return fail(errno);
    if (::fsync(fd) != 0) return fail(errno);
    // Renamed while still open and locked, so that no other save takes it for
    // a leftover in between; after the fsync the close has nothing left to report.
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail(errno);
    ::close(fd);
    // Make the rename itself durable.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace qem::files
