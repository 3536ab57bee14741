#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Format.h"
#include "core/FormatAppend.h"

using namespace qem;

namespace {

struct Case {
    float value;
    int w, d;
    const char* text;
};

// Whole numbers, values formed with integers on both sides of 1 and of the
// rounding halves, and the sign and width rules at their edges.
const Case kCases[] = {
    {0, 4, 0, "   0"},          {-0.0f, 3, 0, "  0"},         {1234, 4, 0, "1234"},
    {12345, 4, 0, "####"},      {-123, 4, 0, "-123"},         {-1234, 4, 0, "####"},
    {2.5f, 3, 0, "  3"},        {0.315f, 5, 2, " 0.32"},      {0.65f, 5, 2, " 0.65"},
    {1.005f, 5, 2, " 1.01"},    {99.95f, 5, 1, "100.0"},      {999.5f, 4, 0, "1000"},
    {9999.6f, 4, 0, "####"},    {0.00012345f, 8, 6, "0.000123"}, {-0.004f, 5, 2, "-0.00"},
    {-0.004f, 4, 2, "0.00"},    {1234567.5f, 8, 0, " 1234568"}, {0.5f, 1, 0, "1"},
};

}  // namespace

TEST(AppendFixed, AppendsWhatFormatFixedReturns) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.value) + " " + std::to_string(c.w) + "." + std::to_string(c.d));
        int usedAppend = -1, usedFormat = -2;
        std::string line = "R12 ";
        AppendFixed(line, c.value, c.w, c.d, &usedAppend);
        const std::string formatted = FormatFixed(c.value, c.w, c.d, &usedFormat);
        EXPECT_EQ(line, "R12 " + formatted);
        EXPECT_EQ(usedAppend, usedFormat);
        EXPECT_EQ(formatted, c.text);
    }
}

// Every int16 value and the edges of the integer shortcut, at every width the
// lists use and beyond: right-aligned digits and sign, or "#" up to 10 when
// they do not fit; written to a buffer exactly as AppendFixed appends.
TEST(AppendFixed, WholeNumbersAreWrittenRightAligned) {
    std::vector<int> values;
    for (int v = -32768; v <= 32767; ++v) values.push_back(v);
    for (int v : {9999999, -9999999, 10000000, -10000000, 123456789, -2147483647}) values.push_back(v);
    for (int w = -1; w <= 20; ++w) {
        for (int v : values) {
            const std::string digits = std::to_string(v);
            std::string expected = static_cast<int>(digits.size()) > w
                                       ? std::string(static_cast<std::size_t>(std::clamp(w, 0, 10)), '#')
                                       : std::string(static_cast<std::size_t>(w) - digits.size(), ' ') + digits;
            if (v == 123456789 || v == -2147483647 || v == 10000000 || v == -10000000)
                expected = FormatFixed(static_cast<float>(v), w, 0);  // beyond float's whole digits
            char buffer[24];
            const std::string written(buffer, WriteWhole(buffer, v, w));
            std::string appended = "R";
            AppendFixed(appended, static_cast<float>(v), w, 0);
            if (written != expected || appended != "R" + expected) {
                ADD_FAILURE() << v << " width " << w << ": \"" << written << "\" / \"" << appended << "\" != \""
                              << expected << "\"";
                return;
            }
        }
    }
}
