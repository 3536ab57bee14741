/*
 * Test helpers that build CR LF file text and move it to and from a temporary folder. Crlf and
 * LineBuilder assemble lines, WriteBytes and ReadBytes work in binary mode so line ends pass
 * unchanged, and ScratchDir owns a fresh folder that is deleted with its contents when the object
 * goes away.
 */
#pragma once
// Shared helpers of the file tests: files written from lines, a scratch folder.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace qem::testing {

// Lines joined with CR LF, each line ended by one.
inline std::string Crlf(std::initializer_list<std::string_view> lines) {
    std::string s;
    for (std::string_view l : lines) {
        s += l;
        s += "\r\n";
    }
    return s;
}

class LineBuilder {
public:
    LineBuilder& operator<<(std::string_view line) {
        text_ += line;
        text_ += "\r\n";
        return *this;
    }
    LineBuilder& Repeat(std::string_view line, int n) {
        for (int i = 0; i < n; ++i) *this << line;
        return *this;
    }
    const std::string& str() const { return text_; }

private:
    std::string text_;
};

class ScratchDir {
public:
    ScratchDir() {
        char tmpl[] = "/tmp/files-test-XXXXXX";
        // mkdtemp replaces the six X characters in place, so the template must be a writable array
        // rather than a string literal.
        path_ = ::mkdtemp(tmpl);
    }
    // remove_all also removes files and subfolders the tests created.
    ~ScratchDir() { std::filesystem::remove_all(path_); }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

inline void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

}  // namespace qem::testing
