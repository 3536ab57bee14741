/*
 * Builds one small project with fixed values that every report test can rely on, plus helpers that
 * split a rendered print job into pages of text lines and search them. SetUp fills the project and
 * points the report context at it. The context also gets page setup from TestSettings, a fixed
 * print date and a presetting callback that records each room and group it is asked for. Print
 * runs PrintReports on that context, and PrintPages renders the job as text and splits it with
 * PagesOf. Tests change the project or ctx after SetUp and before printing.
 */
#pragma once
// A small, fully known project and helpers that turn a print job into the
// text lines of its pages.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Project.h"
#include "reports/Reports.h"

namespace qem::report::testing {

using Lines = std::vector<std::string>;

// Starts with one empty page so lines before any form feed have a home. Each line that is exactly
// "\f" opens a new page and is itself dropped, so "a\n\f\nb" gives pages {"a"} and {"b"}, and
// empty text gives one empty page.
inline std::vector<Lines> PagesOf(const PrintJob& job) {
    std::vector<Lines> pages(1);
    std::istringstream in(RenderText(job));
    for (std::string line; std::getline(in, line);) {
        if (line == "\f")
            pages.emplace_back();
        else
            pages.back().push_back(line);
    }
    return pages;
}

// Gives an empty string when n is zero or negative.
inline std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// n must not be negative, since it becomes the string's size.
inline std::string Blanks(int n) { return std::string(n, ' '); }

// Only whole-line equality counts; a line that merely contains the text does not match.
inline bool Contains(const Lines& lines, const std::string& wanted) {
    for (const auto& l : lines)
        if (l == wanted) return true;
    return false;
}

// Returns the first exact match or -1, which is why callers check the result with ASSERT_GE before
// reading lines at offsets from it.
inline int IndexOf(const Lines& lines, const std::string& wanted) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == wanted) return static_cast<int>(i);
    return -1;
}

inline UserSettings TestSettings() {
    UserSettings s;
    s.fontName = {"Courier New", "Arial"};
    s.fontBold = {kFalse, kTrue};
    s.fontSize = {10, 12};
    s.marginTop = 0;
    s.marginLeft = 0;  // L = column 1
    s.pageHeight = 10.9f;
    return s;
}

class ReportFixture : public ::testing::Test {
protected:
    // A fresh Project per test, so changes made by one test never reach another.
    void SetUp() override {
        p = std::make_unique<Project>();
        Project& pr = *p;
        pr.name = "Haus";
        pr.basics.ok = kTrue;
        pr.basics.Tvn = 35;
        pr.basics.Trn = 28;
        pr.basics.Di = 16;
        pr.basics.De = 20;
        pr.basics.dp = 25000;
        pr.basics.kvs2 = 2;
        pr.results.valid = kTrue;
        pr.valve.fabrikat = "TestValve";
        pr.valve.kvs = 1.5f;

        // The slots below refer to catalog types 1 and 2 set up here.
        RadiatorType& panel = pr.catalogA.type[1];
        panel.Typ = "Panel 22";
        panel.Qs = 1200;
        panel.n = 1.3f;
        panel.s = 10;
        panel.Me = 25.5f;
        panel.Ve = 6;
        panel.Le = 1;
        panel.H = 60;
        panel.T = 10;
        panel.min = 20;
        panel.Bem = "x";
        RadiatorType& tube = pr.catalogA.type[2];
        // Being longer than 11 characters, this designation makes the summary push the size onto
        // the next line.
        tube.Typ = "Röhrenradiator3";  // 15 characters
        tube.Qs = 60;
        tube.n = 1.25f;
        tube.Le = 0.05f;
        pr.catalogA.fabrikat = "Katalog A";

        // The only room the fixture fills, so the room table starts with it.
        Room& r = pr.room[3];
        r.Rbez = "Küche";  // odd length: one blank before the leader
        r.Ti = 20;
        r.Qhl = 850;
        r.Qar = 500;
        r.Qnet = 800;
        r.Qsup = 900;
        r.RB = 0.1f;
        r.Wiz = 150;
        r.Wrz = 100;
        r.Dis = "V1";
        r.DisNo = 3;
        r.Jmax = 2;
        r.calcOk = kTrue;
        r.AFtot = 14.04f;
        CircuitGroup& g0 = r.group[0];
        g0.Ci = 2;
        g0.Tv = 35;
        g0.Tr = 28;
        g0.Lal = 4;
        g0.Lt = 85;
        g0.Liz = 65;
        g0.Lrz = 20;
        g0.a = 4;
        g0.b = 3;
        g0.arz = 1;
        g0.brz = 2;
        g0.mdot = 45.6f;
        g0.dpo = 12000;
        g0.kv1 = 0.5f;
        g0.slot[0] = RadiatorSlot{1, 1, 100, 1.2f, 0};
        CircuitGroup& g1 = r.group[1];
        g1.Ci = 1;
        g1.Tv = 35;
        g1.Tr = 30;
        g1.Lt = 60;
        g1.mdot = 30;
        g1.kv1 = 0;  // needs no presetting
        g1.slot[0] = RadiatorSlot{2, 2, 100, 10, 0};
        g1.slot[1] = RadiatorSlot{1, 0, 100, 0.8f, 0};

        Distributor& d = pr.results.distributor[3];
        d.Dis = "V1";
        d.circuits = 3;
        d.mdot = 123.4f;
        d.dpo = 15000;
        d.firstRoom = 3;
        d.lastRoom = 9;
        pr.results.nDistributors = 1;

        ctx.project = p.get();
        ctx.setup = PageSetupFromSettings(TestSettings());
        ctx.printDate = "01.02.2024 08:30";
        // Logs R * 10 + g, so room 3 group 0 is logged as 30, which stays distinct while g is
        // below 10. It answers "3.5" only for that pair, and an empty string everywhere else.
        ctx.presetting = [this](const Project&, int R, int g) {
            presettingCalls.push_back(R * 10 + g);
            return R == 3 && g == 0 ? std::string("3.5") : std::string();
        };
    }

    PrintOutcome Print(ReportPart part) { return PrintReports(part, ctx); }
    // Drops the failures, so tests that expect a refusal call Print instead.
    std::vector<Lines> PrintPages(ReportPart part) { return PagesOf(Print(part).job); }

    // ctx.project holds the raw pointer taken from p, so p must stay in place for as long as ctx
    // is used.
    std::unique_ptr<Project> p;
    ReportContext ctx;
    std::vector<int> presettingCalls;
};

}  // namespace qem::report::testing
