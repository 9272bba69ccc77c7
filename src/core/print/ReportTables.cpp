/*
 * Lays out four blocks of settings and measured values in three text columns and returns the
 * lowest y they reach. PrintSettingsTables makes one TableWriter and hands it to the block
 * functions in turn; each moves the shared y position down, so the order of the calls is the order
 * on the page. Without a canvas the positions are still worked out and just the drawing is
 * skipped, so measuring and printing with the same arguments agree.
 */
#include "print/ReportTables.h"

#include <algorithm>
#include <string>

#include "scope/frame/FrameTexts.h"

namespace wavetrak {
namespace {

constexpr int TableFontPoints = 10;

// Writes the table rows one under another and keeps track of the lowest point drawn.
class TableWriter {
  public:
    TableWriter(PageCanvas* canvas, const ReportColumns& columns, int lineHeight, int y)
        : canvas_(canvas), columns_(columns), h_(lineHeight), y_(y), bottom_(y) {}

    // The gaps are integer fractions of the line height: at a height of 40 the rule lies 50 below
    // the top of the heading, and the first row starts 10 below the rule.
    void Heading(std::string_view text) {
        Text(columns_.x(1), text);
        y_ += h_ + h_ / 4;
        Rule(2);
        y_ += h_ / 4;
    }

    // An empty cell leaves its column blank and the row still takes its full height, 45 at a line
    // height of 40.
    void Row(std::string_view name, std::string_view first, std::string_view second = {}) {
        Text(columns_.x(1), name);
        Text(columns_.x(5), first);
        Text(columns_.x(9), second);
        y_ += h_ + h_ / 8;
    }

    // Closes a block; the next heading follows a line lower.
    void EndBlock() {
        Rule(1);
        // Only y_ moves here, not bottom_, so the blank line after the last block is not part of
        // the height that is reported.
        y_ += h_;
    }

    int Bottom() const { return bottom_; }

  private:
    void Text(int x, std::string_view text) {
        if (text.empty()) return;
        if (canvas_) canvas_->DrawText(x, y_, TableFontPoints, text);
        bottom_ = std::max(bottom_, y_ + h_);
    }

    void Rule(int penWidth) {
        if (canvas_) canvas_->DrawRule(columns_.x(1), columns_.x(11), y_, penWidth);
        bottom_ = std::max(bottom_, y_ + penWidth);
    }

    PageCanvas* canvas_;
    ReportColumns columns_;
    int h_;
    int y_;
    int bottom_;
};

void HorizontalBlock(TableWriter& table, const ReportWindow& window) {
    table.Heading("Horizontal System Status");
    table.Row("Timebase", window.TimeBaseText);
    table.Row("Format", window.DisplayFormat != 0 ? "XY" : "YT");
    table.EndBlock();
}

void VerticalBlock(TableWriter& table, const ReportWindow& window) {
    table.Heading("Vertical System Status");
    table.Row("", "CH1", "CH2");
    table.Row("Volt/Div", window.Ch1VoltText, window.Ch2VoltText);
    table.Row("Coupling", window.Readouts.C1B, window.Readouts.C2B);
    // A probe index the table does not know prints "???", as the window's readouts do.
    table.Row("Probe", ProbeText(window.Ch1Probe), ProbeText(window.Ch2Probe));
    table.EndBlock();
}

void TriggerBlock(TableWriter& table, const ReportWindow& window) {
    table.Heading("Trigger System Status");
    table.Row("MODE", window.Readouts.CM1);
    table.Row("Source", window.Readouts.CM2);
    table.Row("Coupling", window.Readouts.CM4);
    // Any text other than exactly "+" prints as Falling, an empty one included.
    table.Row("Slope", window.Readouts.Cm3 == "+" ? "Rising" : "Falling");
    table.EndBlock();
}

void ParameterBlock(TableWriter& table, const ReportWindow& window) {
    static constexpr std::string_view Names[] = {
        "Peak To Peak", "RMS",    "Mean",           "Frequency",     "Rise Time",
        "Fall Time",    "Period", "Positive Width", "Negative Width"};
    constexpr std::size_t perChannel = std::size(Names);
    // The labels hold all CH1 values first, then those of CH2 in the same order: row 0 takes
    // labels 0 and 9, row 8 takes 8 and 17. A changed label count stops the build here instead of
    // pairing wrong values.
    static_assert(perChannel * 2 == ParameterLabelCount);
    table.Heading("Parameter Information");
    table.Row("", "CH1", "CH2");
    for (std::size_t i = 0; i < perChannel; ++i) {
        table.Row(Names[i], window.Parameters[i], window.Parameters[perChannel + i]);
    }
    table.EndBlock();
}

}  // namespace

int PrintSettingsTables(PageCanvas* canvas, const ReportWindow& window,
                        const ReportColumns& columns, int lineHeight, int y) {
    TableWriter table(canvas, columns, lineHeight, y);
    HorizontalBlock(table, window);
    VerticalBlock(table, window);
    TriggerBlock(table, window);
    ParameterBlock(table, window);
    return table.Bottom();
}

}  // namespace wavetrak
