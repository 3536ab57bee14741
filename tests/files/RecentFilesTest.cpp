/*
 * Tests the list of recently used projects and the helpers around it. RememberRecent puts an
 * opened path on top, drops its older duplicate and keeps eight entries. ForgetRecent and
 * KeepExisting remove entries, and WriteRecentFiles and ReadRecentFiles store the list as
 * Windows-1252 text with CRLF and accept hand-edited files. RecentCaption builds menu texts, and
 * DroppedFileKind sorts dropped files by extension.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "files/RecentFiles.h"

namespace qem {
namespace {

// Each letter becomes one path, so "ab" gives "/p/a.dq" and "/p/b.dq".
RecentList Letters(const std::string& letters) {
    RecentList l;
    for (char c : letters) l.push_back(std::string("/p/") + c + ".dq");
    return l;
}

TEST(RecentFiles, TheLastEightMostRecentFirst) {
    struct Case {
        const char* what;
        std::string before;
        std::string opened;  // "" for an empty path
        std::string after;
    };
    const Case cases[] = {
        {"first entry", "", "a", "a"},
        {"new goes on top", "ab", "c", "cab"},
        {"duplicate moves up", "abc", "b", "bac"},
        {"top stays top", "abc", "a", "abc"},
        {"ninth pushes out the oldest", "abcdefgh", "x", "xabcdefg"},
        {"oldest moves up, none lost", "abcdefgh", "h", "habcdefg"},
        {"empty path changes nothing", "ab", "", "ab"},
    };
    for (const Case& c : cases) {
        // An empty opened string must stay empty; Letters("") gives no entries, so indexing it
        // would be out of range.
        const std::string path = c.opened.empty() ? "" : Letters(c.opened)[0];
        EXPECT_EQ(RememberRecent(Letters(c.before), path), Letters(c.after)) << c.what;
    }
}

TEST(RecentFiles, GoneFilesAreDropped) {
    const RecentList l = Letters("abcd");
    EXPECT_EQ(ForgetRecent(l, "/p/c.dq"), Letters("abd"));
    // A path not in the list leaves the list unchanged.
    EXPECT_EQ(ForgetRecent(l, "/p/z.dq"), l);
    // The predicate says which files still exist; a and c are reported gone.
    EXPECT_EQ(KeepExisting(l, [](const std::string& p) { return p != "/p/a.dq" && p != "/p/c.dq"; }), Letters("bd"));
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(RecentFiles, FileIsWindows1252WithCrLfAndSurvivesHandEditing) {
    const std::string file = ::testing::TempDir() + "/Zuletzt.txt";
    // "Démo" and "€" exist in Windows-1252, "Ω" does not: that entry is left out.
    const RecentList list{"/home/u/Démo.dq", "/home/u/Ω.dq", "/home/u/Kosten €.dq"};
    ASSERT_EQ(WriteRecentFiles(list, file), "");
    EXPECT_EQ(Bytes(file), "/home/u/D\xE9mo.dq\r\n/home/u/Kosten \x80.dq\r\n");
    EXPECT_EQ(ReadRecentFiles(file), (RecentList{"/home/u/Démo.dq", "/home/u/Kosten €.dq"}));

    // Edited by hand: LF only, empty lines, a duplicate and more than eight entries.
    std::ofstream(file, std::ios::binary) << "/p/a.dq\n\n/p/b.dq\n/p/a.dq\n/p/c.dq\n/p/d.dq\n/p/e.dq\n"
                                              "/p/f.dq\n/p/g.dq\n/p/h.dq\n/p/i.dq\n";
    // Empty lines and the second "/p/a.dq" are dropped, and only the first eight remain, so
    // "/p/i.dq" is lost.
    EXPECT_EQ(ReadRecentFiles(file), Letters("abcdefgh"));
    // A file in a folder that does not exist reads as an empty list.
    EXPECT_TRUE(ReadRecentFiles(::testing::TempDir() + "/none/Zuletzt.txt").empty());
}

TEST(RecentFiles, MenuCaptions) {
    // A caption is "&" plus the 1-based number, two blanks, the file name, three blanks and the
    // folder in parentheses. With no folder there is no parenthesis, and "&" is doubled so Qt
    // shows it literally.
    EXPECT_EQ(RecentCaption(0, "/home/u/Demo.dq"), "&1  Demo.dq   (/home/u)");
    EXPECT_EQ(RecentCaption(7, "Haus & Hof.dq"), "&8  Haus && Hof.dq");
    const std::string deep = "/home/benutzer/Projekte/2026/Mehrfamilienhaeuser/Zuerich-Nord";
    const std::string c = RecentCaption(2, deep + "/Haus.dq");
    EXPECT_EQ(c, "&3  Haus.dq   (/home/benutzer/Projekt...ienhaeuser/Zuerich-Nord)");
    // The long folder is cut to 48 characters around "...": 22 from the start, 3 for the dots, 23
    // from the end.
    EXPECT_EQ(c.size() - std::string("&3  Haus.dq   ()").size(), 48u);
}

TEST(RecentFiles, DroppedFiles) {
    EXPECT_EQ(DroppedFileKind("/x/Haus.dq"), DroppedFile::Project);
    EXPECT_EQ(DroppedFileKind("/x/HAUS.DQ"), DroppedFile::Project);
    EXPECT_EQ(DroppedFileKind("/x/Kilno.dk"), DroppedFile::HeatLoad);
    EXPECT_EQ(DroppedFileKind("/x/H-Muster.txt"), DroppedFile::Refused);
    // The extension check ignores case. A name "dq" without a dot is refused.
    EXPECT_EQ(DroppedFileKind("/x/dq"), DroppedFile::Refused);
}

}  // namespace
}  // namespace qem
