/*
 * Checks the report's font and the size of the printed scope page without any dialog or printer.
 * PrintReport draws into a MeasuringCanvas, which notes how far the drawing reaches and hands each
 * call on to a PainterCanvas painting a PDF in memory. The test then holds the noted figures
 * against the page height and the column calculation.
 */
#include <QBuffer>
#include <QFontInfo>
#include <QPdfWriter>
#include <QtTest>
#include <algorithm>

#include "PainterCanvas.h"
#include "PrintTests.h"
#include "ReportJob.h"

namespace wavetrak::testing {
namespace {

// Passes everything on and keeps the lowest point drawn and the picture's square size.
class MeasuringCanvas : public PageCanvas {
  public:
    explicit MeasuringCanvas(PageCanvas& inner) : inner_(inner) {}

    int PageWidth() const override { return inner_.PageWidth(); }
    int PageHeight() const override { return inner_.PageHeight(); }
    int TextHeight(int points) const override { return inner_.TextHeight(points); }
    void DrawText(int x, int y, int points, std::string_view text) override {
        // Here y is taken as the top of the text: text at 100 that is 40 high reaches down to 140.
        bottom = std::max(bottom, y + TextHeight(points));
        inner_.DrawText(x, y, points, text);
    }
    void FillRect(int left, int top, int right, int bottom_) override {
        // Each call overwrites the last, so after printing this is the height of the last
        // rectangle filled.
        square = bottom_ - top;
        inner_.FillRect(left, top, right, bottom_);
    }
    void DrawRule(int x1, int x2, int y, int penWidth) override {
        bottom = std::max(bottom, y + penWidth);
        inner_.DrawRule(x1, x2, y, penWidth);
    }
    void NewPage() override { inner_.NewPage(); }

    int bottom = 0;
    int square = 0;

  private:
    // Held by reference, so the wrapped canvas has to outlive this one.
    PageCanvas& inner_;
};

}  // namespace

void PdfPageTest::ReportFontIsLiberationSans() {
    for (int points : {10, 18, 20}) {
        // QFontInfo tells which font was really matched, so a substitute for a missing Liberation
        // Sans fails here.
        const QFontInfo font(ReportFont(points));
        QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(font.pointSize(), points);
    }
}

// At full scale the picture's pixel is (u * 10) div 324 device pixels and nothing of the
// scope page falls below the A4 page.
void PdfPageTest::ScopePageFitsA4AtFullScale() {
    QBuffer pdf;
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    QPdfWriter writer(&pdf);
    // This has to come before the painter begins, as a page size set later does not change the
    // page already being painted.
    SetUpPdfPage(writer, QPageSize::A4);
    QPainter painter(&writer);
    PainterCanvas canvas(painter, writer);
    MeasuringCanvas measured(canvas);
    ReportWindow window;
    window.ScopeBitmap.FillRect(0, 0, ScopeRaster::Width, ScopeRaster::Height, 0xFFFFFF);
    PrintReport(measured, window, DisplayColors{}, ReportPages{true, false},
                [] { return std::string("10:15:00"); });
    // Ending the painter completes the PDF, so it comes before the buffer's bytes are looked at.
    painter.end();

    QCOMPARE(measured.square, ColumnsForWidth(canvas.PageWidth()).d);
    QVERIFY2(measured.bottom <= canvas.PageHeight(),
             qPrintable(QStringLiteral("%1 > %2").arg(measured.bottom).arg(canvas.PageHeight())));
    QVERIFY(pdf.data().startsWith("%PDF"));
}

}  // namespace wavetrak::testing
