/*
 * Prints the report into a canvas that records texts, rectangles and rules, then compares them
 * with positions worked out by hand. Most tests go through Printed, which makes a canvas of the
 * wanted height, runs PrintReport with a fixed clock and returns the recording. Since text there
 * is 10 pixels high per point and a raster pixel 12 device pixels wide on the usual page, a
 * changed font size or spacing moves the expected numbers below it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RecordingCanvas.h"
#include "print/PrintReport.h"
#include "print/ReportPicture.h"
#include "scope/view/ScopeViewModel.h"

namespace wavetrak {
namespace {

using testing::DrawnRect;
using testing::DrawnText;
using testing::RecordingCanvas;

// A page 4800 pixels wide and tall enough for the whole scope page at that width.
constexpr int PageWidth = 4800;
constexpr int PageHeight = 7000;
// With text 10 pixels a point: the picture starts at 3 * H(18).
constexpr int PictureTop = 540;

// The text is captured by value because the clock is called after this function has returned.
ReportClock FixedClock(std::string text) {
    return [text] { return text; };
}

// The fill sets the starting point: white makes the whole picture print, while BlackColor leaves
// it as paper, so that a test can set single pixels and find just those among the rectangles.
ReportWindow WindowWithPicture(ColorRef fill) {
    ReportWindow window;
    window.ScopeBitmap.FillRect(0, 0, ScopeRaster::Width, ScopeRaster::Height, fill);
    window.Notes = {"first note", "second note"};
    return window;
}

RecordingCanvas Printed(const ReportWindow& window, ReportPages pages,
                        const DisplayColors& colors = {}, int height = PageHeight) {
    RecordingCanvas canvas(PageWidth, height);
    PrintReport(canvas, window, colors, pages, FixedClock("10:15:00"));
    return canvas;
}

TEST(PrintReport, PictureOnA4800PixelPageSpansTenColumnsInRowRectangles) {
    // A column is a twelfth of the page, 4800 / 12 = 400, and ten of them give 4000. The picture's
    // 324 pixels fit there at 12 each (3888); at 13 they would need 4212.
    const ReportColumns columns = ColumnsForWidth(PageWidth);
    EXPECT_EQ(columns.u, 400);
    EXPECT_EQ(columns.d, 12);

    // White everywhere prints every pixel; each row is one merged rectangle.
    const RecordingCanvas canvas = Printed(WindowWithPicture(0xFFFFFF), {true, false});
    ASSERT_EQ(canvas.rects.size(), static_cast<std::size_t>(ScopeRaster::Height));
    for (std::size_t row = 0; row < canvas.rects.size(); ++row) {
        const DrawnRect& rect = canvas.rects[row];
        // Rows must touch without a gap: row 0 covers 540 to 552, row 1 goes on from 552 to 564.
        const int top = PictureTop + static_cast<int>(row) * 12;
        EXPECT_EQ(rect.left, 400);
        EXPECT_EQ(rect.right, 400 + 3888);
        EXPECT_EQ(rect.top, top);
        EXPECT_EQ(rect.bottom, top + 12);
    }
    EXPECT_EQ(canvas.rects.back().bottom, PictureTop + 3048);
}

TEST(PrintReport, BlackScreenIsPaperAndRunsBreakAtIt) {
    ReportWindow window = WindowWithPicture(BlackColor);
    // Two unlike colours side by side must still merge, as a printed pixel is black whatever its
    // colour was. The black pixel left at 102 then splits off 103.
    window.ScopeBitmap.SetPixel(100, 50, 0x123456);
    window.ScopeBitmap.SetPixel(101, 50, 0x654321);
    window.ScopeBitmap.SetPixel(103, 50, 0x123456);
    const RecordingCanvas canvas = Printed(window, {true, false});
    ASSERT_EQ(canvas.rects.size(), 2u);
    const int top = PictureTop + 50 * 12;
    // Right edges are exclusive: pixels 100 and 101 cover 1600 to 1624, pixel 103 covers 1636 to
    // 1648, and the 12 between them stay paper.
    EXPECT_EQ(canvas.rects[0].left, 400 + 100 * 12);
    EXPECT_EQ(canvas.rects[0].right, 400 + 102 * 12);
    EXPECT_EQ(canvas.rects[0].top, top);
    EXPECT_EQ(canvas.rects[1].left, 400 + 103 * 12);
    EXPECT_EQ(canvas.rects[1].right, 400 + 104 * 12);
}

TEST(PrintReport, StripLeftOfGraticulePrintsOnlyTraceColours) {
    // The values are distinct on purpose: a cursor or grid colour equal to a trace colour would
    // count as that trace and print inside the strip.
    DisplayColors colors;
    colors.Ch1 = 0x0000FF;
    colors.Ch2 = 0x00FFFF;
    colors.Merge = 0xFF00FF;
    colors.Cursor = 0x00FF00;
    colors.Recall = 0xFF0000;
    colors.Grid = 0x777777;
    colors.GoNoGo = 0x808000;
    struct Case {
        int x;
        int y;
        ColorRef color;
        bool printed;
    };
    // These cases pin the strip's edges: column 11 is inside and 12 outside, row 10 is inside and
    // 9 above it, and the last row, 253, still belongs to it. Inside, the two channels, merge,
    // recall and go/no-go colours print, but the cursor, the grid and an unknown colour do not.
    // Outside, an unknown colour prints and black does not.
    const Case cases[] = {
        {11, 100, colors.Cursor, false}, {12, 100, colors.Cursor, true},
        {0, 10, colors.Grid, false},     {5, 9, colors.Cursor, true},
        {5, 100, colors.Ch1, true},      {5, 100, colors.Ch2, true},
        {5, 100, colors.Merge, true},    {5, 100, colors.Recall, true},
        {5, 100, colors.GoNoGo, true},   {5, 253, 0xABCDEF, false},
        {323, 253, 0xABCDEF, true},      {200, 100, BlackColor, false},
    };
    for (const Case& c : cases) {
        ScopeRaster picture;
        picture.SetPixel(c.x, c.y, c.color);
        EXPECT_EQ(PrintsBlack(picture, c.x, c.y, colors), c.printed)
            << "pixel (" << c.x << ", " << c.y << ") colour " << std::hex << c.color;
    }

    // The same cursor-coloured pixel through the whole report: only the one at x = 12.
    ReportWindow window = WindowWithPicture(BlackColor);
    // The pixels are on different rows, so they could not merge; a count of one rectangle
    // therefore shows that the left one was left out.
    window.ScopeBitmap.SetPixel(11, 100, colors.Cursor);
    window.ScopeBitmap.SetPixel(12, 120, colors.Cursor);
    const RecordingCanvas canvas = Printed(window, {true, false}, colors);
    ASSERT_EQ(canvas.rects.size(), 1u);
    EXPECT_EQ(canvas.rects[0].left, 400 + 12 * 12);
    EXPECT_EQ(canvas.rects[0].top, PictureTop + 120 * 12);
}

TEST(PrintReport, PagesAndFirstTextsForEachOptionCombination) {
    struct Case {
        ReportPages pages;
        int pageCount;
        std::vector<std::string> titles;  // with the page each is on
        std::vector<int> titlePages;
    };
    // The number in a title counts printed pages, not kinds of page: notes alone are (1). With
    // neither page chosen nothing is drawn, yet the count is 1, because a canvas starts on its
    // first page and NewPage is not called.
    const Case cases[] = {
        {{true, true}, 2, {"Wavetrak - (1)  Scope", "Wavetrak - (2)  Notes"}, {0, 1}},
        {{true, false}, 1, {"Wavetrak - (1)  Scope"}, {0}},
        {{false, true}, 1, {"Wavetrak - (1)  Notes"}, {0}},
        {{false, false}, 1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "scope " << c.pages.ScopeData << " notes " << c.pages.Notes);
        RecordingCanvas canvas(PageWidth, PageHeight);
        int tick = 0;
        PrintReport(canvas, WindowWithPicture(0xFFFFFF), {}, c.pages,
                    [&tick] { return std::to_string(++tick); });
        EXPECT_EQ(canvas.pages, c.pageCount);
        std::vector<std::string> titles;
        std::vector<int> titlePages;
        for (const DrawnText& text : canvas.texts) {
            // Titles are picked out by their prefix, which leaves out the clock, the table cells
            // and the notes. The page recorded with a text counts from 0, unlike the number in the
            // title.
            if (!text.text.starts_with("Wavetrak - (")) continue;
            titles.push_back(text.text);
            titlePages.push_back(text.page);
        }
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(titlePages, c.titlePages);
        if (c.titles.empty()) {
            EXPECT_TRUE(canvas.texts.empty() && canvas.rects.empty() && canvas.rules.empty());
        } else {
            const DrawnText& first = canvas.texts.front();
            // The opening text tells the layouts apart: the scope page starts with 18 points at y
            // = 180, a notes page that comes first with 20 points at y = 50.
            const bool notesFirst = !c.pages.ScopeData;
            EXPECT_EQ(first.x, 400);
            EXPECT_EQ(first.y, notesFirst ? 50 : 180);
            EXPECT_EQ(first.points, notesFirst ? 20 : 18);
        }
    }
}

TEST(PrintReport, NotesLinesStepDownFromTheTitleAndStopAtThePageBottom) {
    ReportWindow window;
    for (int i = 0; i < 1000; ++i) window.Notes.push_back("line " + std::to_string(i));
    const int height = 2000;
    const RecordingCanvas canvas = Printed(window, {false, true}, {}, height);
    // Title 20 points (200 high) + 80, then 10 points + 20 a line.
    std::vector<DrawnText> lines(canvas.texts.begin() + 1, canvas.texts.end());
    // Leaving out the first recorded text, the title, keeps just the notes lines in drawing order.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].text, "line 0");
    EXPECT_EQ(lines[0].x, 800);
    // The 280 counts from the top of the page, not from the title's own y. Lines then step by 100
    // + 20: 280, 400, 520.
    EXPECT_EQ(lines[0].y, 280);
    EXPECT_EQ(lines[1].y, 400);
    EXPECT_EQ(lines.size(), 15u);  // y 280 .. 1960; the next would start at 2080
    EXPECT_EQ(lines.back().text, "line 14");
    // Notes that do not fit are left out, not carried over: 1000 lines still make one page.
    EXPECT_EQ(canvas.pages, 1);
}

TEST(PrintReport, TablesSpacingAndRules) {
    const RecordingCanvas canvas = Printed(WindowWithPicture(BlackColor), {true, false});
    // Below the picture: 540 + 254 * 12 + H(18); rows of h = 100.
    const auto yOf = [&canvas](std::string_view text) {
        // The first match in drawing order wins, so a label used in several tables gives its
        // uppermost row. A missing text gives -1, which matches no expected position.
        for (const DrawnText& drawn : canvas.texts)
            if (drawn.text == text) return drawn.y;
        return -1;
    };
    EXPECT_EQ(yOf("Horizontal System Status"), 3768);
    // The heading's thick rule lies 125 below its top, at 3893, and the first row 25 further down,
    // at 3918. Rows step by 112, so the thin rule after Format is at 4142, and the next heading
    // follows 100 below it, at 4242.
    EXPECT_EQ(yOf("Timebase"), 3768 + 125 + 25);
    EXPECT_EQ(yOf("Format"), 3918 + 112);
    EXPECT_EQ(yOf("Vertical System Status"), 4030 + 112 + 100);
    ASSERT_GE(canvas.rules.size(), 2u);
    EXPECT_EQ(canvas.rules[0].y, 3893);
    EXPECT_EQ(canvas.rules[0].penWidth, 2);
    EXPECT_EQ(canvas.rules[1].y, 4142);
    EXPECT_EQ(canvas.rules[1].penWidth, 1);
    for (const auto& rule : canvas.rules) {
        EXPECT_EQ(rule.x1, 400);
        EXPECT_EQ(rule.x2, 4400);
    }
    // Four headings with their thick rules, four blocks closed by thin ones.
    EXPECT_EQ(std::count_if(canvas.rules.begin(), canvas.rules.end(),
                            [](const auto& rule) { return rule.penWidth == 2; }),
              4);
    EXPECT_EQ(canvas.rules.size(), 8u);
}

TEST(PrintReport, SlopeReadsRisingOnlyForPlus) {
    const std::pair<std::string, std::string> cases[] = {
        {"+", "Rising"}, {"-", "Falling"}, {"", "Falling"}, {"???", "Falling"}};
    for (const auto& [caption, expected] : cases) {
        ReportWindow window = WindowWithPicture(BlackColor);
        window.Readouts.Cm3 = caption;
        const RecordingCanvas canvas = Printed(window, {true, false});
        // Cells are found by their x: 2000 is five columns of 400, where a row's first value
        // stands.
        EXPECT_EQ(canvas.TextBeside("Slope", 2000), expected) << "caption '" << caption << "'";
    }
}

TEST(PrintReport, ShortPageShrinksThePictureSoTheTablesStayOnIt) {
    const int height = 6000;
    const RecordingCanvas canvas = Printed(WindowWithPicture(0xFFFFFF), {true, false}, {}, height);
    // The height of one rectangle is the device size of one raster pixel. Going from 12 to 11
    // would free 254 pixels of page height, one for each raster row.
    const int d = canvas.rects.front().bottom - canvas.rects.front().top;
    EXPECT_LT(d, 12);
    // The width must follow the same factor as the height, or the picture would be distorted.
    EXPECT_EQ(canvas.rects.front().right - canvas.rects.front().left, 324 * d);
    for (const auto& rule : canvas.rules) EXPECT_LT(rule.y, height);
    // A 10 point text is 100 high, so this asks that the whole line fits, not just its top.
    for (const DrawnText& text : canvas.texts) EXPECT_LE(text.y + 100, height) << text.text;
}

// The window's own texts land in their rows and columns.
TEST(PrintReport, TableRowsCarryTheWindowsTexts) {
    TScopeFrame frame = FreshFrame();
    frame.TimeBase = 17;
    frame.Ch1VoltDiv = 8;
    frame.Ch2VoltDiv = 5;
    frame.Ch1Probe = 1;
    frame.Ch2Probe = 9;  // not a probe the instrument has
    frame.DisplayFormat = 1;
    ScopeViewModel model(CalendarDate{2026, 12, 15});
    model.LoadFrame(frame);
    const ReportWindow window = ReportWindowOf(model, ScopeRaster{}, {"the notes"});
    const RecordingCanvas canvas = Printed(window, {true, true});

    // The occurrence counts from 0, as a label can stand in more than one table: Coupling 0 is the
    // channels' row, Coupling 1 the one fed from CM4. An empty atX5 or atX9 means that the row
    // exists but has no cell there; a missing row would give no value at all and fail.
    struct Row {
        std::string name;
        int occurrence;
        std::string atX5;
        std::string atX9;
    };
    const SettingsReadouts& r = model.Readouts();
    const ParameterLabels& p = model.Parameters();
    const Row rows[] = {
        {"Timebase", 0, "1 ms", ""},
        {"Format", 0, "XY", ""},
        {"Volt/Div", 0, "10 V", "???"},
        {"Coupling", 0, r.C1B, r.C2B},
        {"Probe", 0, "X10", "???"},
        {"MODE", 0, r.CM1, ""},
        {"Source", 0, r.CM2, ""},
        {"Coupling", 1, r.CM4, ""},
        {"Peak To Peak", 0, p[CPPCH1], p[CPPCH2]},
        {"Negative Width", 0, p[CWIDMCH1], p[CWIDMCH2]},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(canvas.TextBeside(row.name, 2000, row.occurrence), row.atX5) << row.name;
        EXPECT_EQ(canvas.TextBeside(row.name, 3600, row.occurrence), row.atX9) << row.name;
    }
    // The notes page comes after the scope page, so its single line is the last text recorded.
    EXPECT_EQ(canvas.texts.back().text, "the notes");
}

}  // namespace
}  // namespace wavetrak
