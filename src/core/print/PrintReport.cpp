/*
 * Lays out the report in device pixels: a scope page with title, picture and settings tables, then
 * a notes page. Horizontal positions and the largest picture scale follow from the page width
 * through ColumnsForWidth. PictureScale then runs the tables once without a canvas to learn their
 * height, and PrintScopePage runs them again to draw them.
 */
#include "print/PrintReport.h"

#include <algorithm>

#include "print/ReportPicture.h"
#include "print/ReportTables.h"

namespace wavetrak {
namespace {

constexpr int ScopeTitlePoints = 18;
constexpr int NotesTitlePoints = 20;
constexpr int TextPoints = 10;
constexpr int NotesTitleTop = 50;
constexpr int NotesGapBelowTitle = 80;
constexpr int NotesLineGap = 20;

std::string Title(const ReportClock& now, std::string_view page) {
    return "Wavetrak - (" + now() + ")" + "  " + std::string(page);
}

// The picture is scaled to the page width. On a page too short for that (a Letter page
// is wider and shorter than A4) it is made smaller, so the tables below it stay on the page.
int PictureScale(const PageCanvas& canvas, const ReportWindow& window, const ReportColumns& columns,
                 int textBelowPicture) {
    const int h = canvas.TextHeight(TextPoints);
    // Measured from y = 0, so the lowest point returned is also the height.
    const int tablesHeight = PrintSettingsTables(nullptr, window, columns, h, 0);
    const int room = canvas.PageHeight() - textBelowPicture - tablesHeight;
    const int fitting = room / ScopeRaster::Height;
    // The division rounds down, so the picture stays within the room. The lower bound of 1 keeps
    // it visible even when the room is zero or negative.
    return std::min(columns.d, std::max(fitting, 1));
}

void PrintScopePage(PageCanvas& canvas, const ReportWindow& window, const DisplayColors& colors,
                    const ReportColumns& columns, const ReportClock& now) {
    const int h18 = canvas.TextHeight(ScopeTitlePoints);
    canvas.DrawText(columns.x(1), h18, ScopeTitlePoints, Title(now, "Scope"));
    // The title fills the second of three title lines, which leaves one blank line above the
    // picture.
    const int top = 3 * h18;
    // Everything but picture and tables is passed here: the space above the picture and the gap of
    // h18 below it. It must match the y computed for the tables.
    const int d = PictureScale(canvas, window, columns, top + h18);
    PrintPicture(canvas, window.ScopeBitmap, colors, columns.x(1), top, d);
    const int y = top + ScopeRaster::Height * d + h18;
    PrintSettingsTables(&canvas, window, columns, canvas.TextHeight(TextPoints), y);
}

// One page only: lines that fall below its bottom are not printed.
void PrintNotesPage(PageCanvas& canvas, const ReportWindow& window, const ReportColumns& columns,
                    const ReportClock& now) {
    canvas.DrawText(columns.x(1), NotesTitleTop, NotesTitlePoints, Title(now, "Notes"));
    const int step = canvas.TextHeight(TextPoints) + NotesLineGap;
    // Counted from the page top, not from the title: with a title 60 high the notes start at 140,
    // 30 below the title's end at 110.
    int y = canvas.TextHeight(NotesTitlePoints) + NotesGapBelowTitle;
    for (const std::string& line : window.Notes) {
        if (y >= canvas.PageHeight()) break;
        canvas.DrawText(columns.x(2), y, TextPoints, line);
        y += step;
    }
}

}  // namespace

ReportColumns ColumnsForWidth(int pageWidth) {
    ReportColumns columns;
    // A width of 4800 gives u = 400 and d = 4000 / 324 = 12, rounded down so that the picture
    // stays within its ten columns. A width below 396 gives d = 0, and no picture is drawn.
    columns.u = std::max(pageWidth, 0) / 12;
    columns.d = columns.u * 10 / ScopeRaster::Width;
    return columns;
}

void PrintReport(PageCanvas& canvas, const ReportWindow& window, const DisplayColors& colors,
                 ReportPages pages, const ReportClock& now) {
    const ReportColumns columns = ColumnsForWidth(canvas.PageWidth());
    if (pages.ScopeData) PrintScopePage(canvas, window, colors, columns, now);
    if (pages.Notes) {
        if (pages.ScopeData) canvas.NewPage();
        PrintNotesPage(canvas, window, columns, now);
    }
}

}  // namespace wavetrak
