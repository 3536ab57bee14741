// The folders of src/ are floors: a file includes only its own folder and the
// floors below it. A new include that points upward fails here, with the file
// and the line.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

// From the ground floor up, as the README's layout table lists them.
const std::vector<std::string> kFloors = {"core",  "engine",  "platform",   "files", "texts", "reports",
                                          "basics", "catalogues", "rooms", "building", "shell"};

int FloorOf(const std::string& folder) {
    const auto it = std::find(kFloors.begin(), kFloors.end(), folder);
    return it == kFloors.end() ? -1 : static_cast<int>(it - kFloors.begin());
}

TEST(Layers, NoFolderIncludesAFolderAboveIt) {
    const std::filesystem::path src = std::filesystem::path(QEM_SOURCE_DIR) / "src";
    const std::regex include(R"re(^\s*#\s*include\s+"([a-z]+)/)re");
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string folder = entry.path().parent_path().filename().string();
        const int floor = FloorOf(folder);
        ASSERT_GE(floor, 0) << "folder " << folder << " has no floor in kFloors";
        ++files;
        std::ifstream in(entry.path());
        int lineNumber = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const int target = FloorOf(m[1]);
            if (target < 0) continue;  // not a folder of src/
            EXPECT_LE(target, floor) << entry.path().filename().string() << ":" << lineNumber << " (" << folder
                                     << ") includes " << m[1] << ", a floor above it";
        }
    }
    EXPECT_GT(files, 100);
}

}  // namespace
