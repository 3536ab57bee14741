#pragma once
// Runs the built qem-cli binary in a scratch folder: exit status, standard
// output and standard error of one call.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace qem::testing {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

class CliFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/files-cli-XXXXXX";
        dir_ = ::mkdtemp(tmpl);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = Path(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // `args` as a shell would see them: quote paths that may hold blanks.
    CliRun Cli(const std::string& args) { return CliAt(QEM_CLI_PATH, args); }

    // The same with a copy of the tool elsewhere (its own program folder).
    CliRun CliAt(const std::string& program, const std::string& args) {
        const std::string errPath = dir_ + "/stderr.txt";
        const std::string cmd = "'" + program + "' " + args + " 2>'" + errPath + "'";
        CliRun r;
        FILE* pipe = ::popen(cmd.c_str(), "r");
        if (!pipe) return r;
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) r.out.append(buf, n);
        const int st = ::pclose(pipe);
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        r.err = ReadAll(errPath);
        return r;
    }

    std::string dir_;
};

}  // namespace qem::testing
