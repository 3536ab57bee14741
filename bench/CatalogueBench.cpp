#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "catalogues/CatalogueEditing.h"
#include "files/CatalogueFile.h"

namespace {

// The largest catalogue the format holds: all 600 rows in use, every text at
// its entry limit and with characters outside ASCII, numbers at full width.
qem::RadiatorCatalog FullCatalogue() {
    qem::RadiatorCatalog c;
    c.fabrikat = std::string(48, 'F') + "ÄÖ";
    for (int ra = 1; ra <= qem::kMaxType; ++ra) {
        qem::RadiatorType& t = c.type[ra];
        t.Typ = "Flachheizkörper " + std::to_string(ra % 10);
        t.Qs = 1234.567f + static_cast<float>(ra);
        t.n = 1.3333f;
        t.s = 42;
        t.Me = 12.345f;
        t.Ve = 3.456f;
        t.Le = 0.12345f;
        t.dL = -1.25f;
        t.H = 900;
        t.T = 160;
        t.min = 35;
        t.Bem = "Bemerkung über Größe " + std::to_string(ra);
    }
    return c;
}

class NoQuestions : public qem::UserQuestions {
public:
    qem::Answer ask(const qem::Question&) override { return qem::Answer::Yes; }
};

// What the editor shows on becoming active and after every change.
void BM_CatalogueList(benchmark::State& state) {
    const qem::RadiatorCatalog c = FullCatalogue();
    for (auto _ : state) benchmark::DoNotOptimize(qem::CatalogueListLines(c).size());
}
BENCHMARK(BM_CatalogueList)->Unit(benchmark::kMicrosecond);

// OK on an occupied row (asked and confirmed), then the list again.
void BM_CatalogueStoreType(benchmark::State& state) {
    qem::RadiatorCatalog a = FullCatalogue(), b;
    NoQuestions yes;
    for (auto _ : state) {
        qem::TypeEditLine e;
        e.type = a.type[300];
        qem::CopyFields copy;
        qem::CatalogueOk(a, b, e, "300", copy, qem::Language::German, yes);
        benchmark::DoNotOptimize(qem::CatalogueListLines(a).size());
    }
}
BENCHMARK(BM_CatalogueStoreType)->Unit(benchmark::kMicrosecond);

// Delete on type 1 moves all 599 rows; Insert moves them back.
void BM_CatalogueRenumber(benchmark::State& state) {
    qem::RadiatorCatalog a = FullCatalogue();
    NoQuestions yes;
    for (auto _ : state) {
        qem::CatalogueListKey(a, qem::ListKey::Delete, 1, "", qem::Language::German, yes);
        qem::CatalogueListKey(a, qem::ListKey::Insert, 1, "", qem::Language::German, yes);
        benchmark::DoNotOptimize(a.type[600].Qs);
    }
}
BENCHMARK(BM_CatalogueRenumber)->Unit(benchmark::kMicrosecond);

// Save through the safe write (temporary file, flush, rename) and read back.
void BM_CatalogueSaveAndOpen(benchmark::State& state) {
    const qem::RadiatorCatalog c = FullCatalogue();
    const std::string path = (std::filesystem::temp_directory_path() / "qem-bench-H-full.txt").string();
    for (auto _ : state) {
        const qem::FileOutcome saved = qem::WriteCatalogueFile(c, path);
        qem::RadiatorCatalog back;
        const qem::FileOutcome opened = qem::LoadCatalogueB(back, path);
        if (!saved.ok || !opened.ok) state.SkipWithError("catalogue file not written or read");
        benchmark::DoNotOptimize(back.type[600].Qs);
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_CatalogueSaveAndOpen)->Unit(benchmark::kMillisecond);

}  // namespace
