// Whole-file reading: a regular file straight into a buffer of its size, a
// pipe in growing chunks, and either into the large-block buffer of a project.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "core/FileIO.h"

namespace qem::files {
namespace {

class WholeFileRead : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/whole-file-XXXXXX";
        dir_ = ::mkdtemp(tmpl);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    static std::string RandomBytes(std::size_t n) {
        std::mt19937 gen(7);
        std::string bytes(n, '\0');
        for (char& c : bytes) c = static_cast<char>(gen());
        return bytes;
    }

    std::string dir_;
};

TEST_F(WholeFileRead, RegularFilesOfEverySizeComeBackWhole) {
    // Empty, one byte, around the size of a small and of a large block, a full project's size.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65536}, std::size_t{1} << 20,
                                   (std::size_t{1} << 20) + 1, std::size_t{5'000'000}}) {
        const std::string bytes = RandomBytes(size);
        const std::string path = dir_ + "/f.bin";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        std::string plain = "left over";
        LargeBytes large = "left over";
        EXPECT_EQ(ReadWholeFile(path, plain), "") << size;
        EXPECT_EQ(ReadWholeFile(path, large), "") << size;
        EXPECT_EQ(plain, bytes) << size;
        EXPECT_TRUE(std::string_view(large) == bytes) << size;
    }
}

TEST_F(WholeFileRead, APipeIsReadToItsEndWhateverItsSize) {
    // No size to go by: the buffer grows as the bytes arrive.
    const std::string bytes = RandomBytes(700'000);
    const std::string path = dir_ + "/pipe";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    std::thread writer([&] { std::ofstream(path, std::ios::binary) << bytes; });
    LargeBytes read;
    const std::string failure = ReadWholeFile(path, read);
    writer.join();
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(std::string_view(read) == bytes);
}

TEST_F(WholeFileRead, FailuresLeaveTheBufferEmpty) {
    LargeBytes read = "left over";
    EXPECT_EQ(ReadWholeFile(dir_ + "/missing.dq", read), "Datei nicht gefunden");
    EXPECT_TRUE(read.empty());
    read = "left over";
    EXPECT_NE(ReadWholeFile(dir_, read), "");
    EXPECT_TRUE(read.empty());
}

}  // namespace
}  // namespace qem::files
