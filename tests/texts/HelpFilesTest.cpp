// The help files shipped beside the program: readable by the viewer, within
// its width, ended well before its 380 lines, and naming what the screens show.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "basics/BasicsLabels.h"
#include "core/Text.h"
#include "rooms/RoomFields.h"
#include "texts/HelpText.h"

namespace qem {
namespace {


std::string DataFile(const std::string& name) { return std::string(QEM_SOURCE_DIR) + "/data/" + name; }

HelpText Read(HelpTopic topic, Language lang) {
    HelpText t;
    std::string error;
    EXPECT_TRUE(ReadHelpText(DataFile(HelpFileName(topic, lang)), t, error)) << error;
    return t;
}

const HelpTopic kTopics[] = {HelpTopic::Info, HelpTopic::Administration, HelpTopic::Basics, HelpTopic::Rooms};
const Language kLanguages[] = {Language::German, Language::French};

TEST(HelpFiles, FitTheViewerAndEndBeforeItsLastLines) {
    for (HelpTopic topic : kTopics) {
        for (Language lang : kLanguages) {
            const std::string name = HelpFileName(topic, lang);
            std::ifstream in(DataFile(name), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            ASSERT_FALSE(bytes.empty()) << name;
            for (std::size_t i = bytes.find('\n'); i != std::string::npos; i = bytes.find('\n', i + 1))
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << ": a line without CR LF";
            const HelpText t = Read(topic, lang);
            for (std::size_t i = 0; i < t.lines.size(); ++i)
                EXPECT_LE(TextLength(t.lines[i]), static_cast<std::size_t>(kHelpColumns)) << name << " line " << i + 1;
            // Five empty lines at the end: printing finds the end of the text.
            for (std::size_t i = kHelpLines - 5; i < kHelpLines; ++i) EXPECT_EQ(t.lines[i], "") << name;
            EXPECT_NE(t.shown.find("F1"), std::string::npos) << name;
            EXPECT_NE(t.shown.find("Esc"), std::string::npos) << name;
        }
    }
}

// Every field of the basics screen and of the room editor is explained under
// the label the screen shows, in both languages.
TEST(HelpFiles, ExplainEveryFieldUnderItsLabel) {
    for (Language lang : kLanguages) {
        const HelpText basics = Read(HelpTopic::Basics, lang);
        for (const BasicsGroup& g : BasicsGroups())
            for (BasicsField f : g.fields) {
                const std::string label = Trim(BasicsUnitLabel(f));
                EXPECT_NE(basics.shown.find(label), std::string::npos) << label;
            }
        // A zone header may stand over two columns ("Z          Zone"): each of its words.
        for (const ZoneHeader& h : kZoneHeaders) {
            std::istringstream words{std::string(h.text)};
            for (std::string w; words >> w;) EXPECT_NE(basics.shown.find(w), std::string::npos) << w;
        }
        const HelpText rooms = Read(HelpTopic::Rooms, lang);
        for (const FieldId& id : RoomInputFields()) {
            const std::string label = Trim(FieldLabel(id.field, lang));
            EXPECT_NE(rooms.shown.find(label), std::string::npos) << label;
        }
    }
}

}  // namespace
}  // namespace qem
