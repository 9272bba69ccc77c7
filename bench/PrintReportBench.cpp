// The report's layout on a canvas that only counts: what the printer is handed for a busy
// scope window on an A4 page at 600 dpi. The rectangle count is what sizes a print job.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "print/PrintReport.h"
#include "scope/view/ScopeViewModel.h"

namespace wavetrak {
namespace {

// Stands in for the printer: it gives the layout a page size and text heights to work with, and
// counts the drawing calls instead of carrying them out.
class CountingCanvas : public PageCanvas {
  public:
    int PageWidth() const override { return 4810; }
    int PageHeight() const override { return 6866; }
    // Whole-number division, rounding down: 10 points give 96 dots, 7 points give 67.
    int TextHeight(int points) const override { return points * 96 / 10; }
    void DrawText(int, int, int, std::string_view) override { ++texts; }
    void FillRect(int, int, int, int) override { ++rects; }
    void DrawRule(int, int, int, int) override { ++rules; }
    void NewPage() override {}

    long texts = 0;
    long rects = 0;
    long rules = 0;
};

ReportWindow BusyWindow() {
    TScopeFrame frame = FreshFrame();
    frame.TimeBase = 17;
    frame.Ch1VoltDiv = frame.Ch2VoltDiv = 8;
    frame.GridSetting = 0;
    frame.DisplayType = 1;
    frame.MathMode = 1;
    for (std::size_t i = 0; i < TracePoints; ++i) {
        const double phase = 2 * std::numbers::pi * static_cast<double>(i) / 50.0;
        frame.Ch1Data[i] = static_cast<std::uint16_t>(std::lround(177 + 50 * std::sin(phase)));
        frame.Ch2Data[i] = static_cast<std::uint16_t>(i % 50 < 25 ? 114 : 77);
    }
    ScopeViewModel model(CalendarDate{2026, 12, 15});
    model.LoadFrame(frame);
    ScopeRaster bitmap;
    ScopeRaster screen;
    // Asks for a full redraw outright instead of using the update LoadFrame returned, since the
    // bitmap is new and the report is made from it.
    model.Paint(ScopeViewUpdate{RedrawFull, 0, 0, std::nullopt}, DisplayColors{}, bitmap, screen);
    return ReportWindowOf(model, bitmap, {"a note", "another note"});
}

void BM_PrintReportLayout(benchmark::State& state) {
    const ReportWindow window = BusyWindow();
    CountingCanvas canvas;
    for (auto _ : state) {
        // A fresh canvas for each pass, so the counts read after the loop are those of one report
        // and not a sum over all iterations.
        canvas = CountingCanvas{};
        // The clock is a fixed text, so each pass lays out the same report.
        PrintReport(canvas, window, DisplayColors{}, ReportPages{}, [] { return "10:15:00"; });
        benchmark::DoNotOptimize(canvas.rects);
    }
    state.counters["rectangles"] = static_cast<double>(canvas.rects);
    state.counters["texts"] = static_cast<double>(canvas.texts);
}
BENCHMARK(BM_PrintReportLayout);

}  // namespace
}  // namespace wavetrak
