#include "ScopeLargeViewTest.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <vector>

#include "LargeScopeView.h"
#include "ScopeScreen.h"
#include "scope/render/SceneScaling.h"
#include "scope/render/ScreenShapes.h"

namespace wavetrak::testing {

namespace {

// The large view's position, in its own coordinates, of a screen pixel's centre.
QPoint ViewPointOf(const LargeScopeView& view, int x, int y) {
    const DevicePoint centre = DevicePointOf(view.Viewport(), {x, y});
    const qreal ratio = view.devicePixelRatioF();
    return QPoint(static_cast<int>(centre.x / ratio), static_cast<int>(centre.y / ratio));
}

// Whether every device pixel of the box shows the colour.
bool BoxShows(const QImage& image, const DeviceRect& box, const QColor& colour) {
    for (auto y = box.top; y < box.bottom; ++y) {
        for (auto x = box.left; x < box.right; ++x) {
            if (image.pixelColor(static_cast<int>(x), static_cast<int>(y)) != colour) return false;
        }
    }
    return true;
}

bool Shows(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) return true;
        }
    }
    return false;
}

// A time cursor's line at column x, the whole plot high.
DeviceRect CursorLine(const LargeScopeView& view, int x) {
    return DeviceBoxOf(view.Viewport(), LineBox(x, 10, x, 250));
}

}  // namespace

void ScopeLargeViewTest::largeViewShowsTheLiveScreenAndDragsItsCursors() {
    TfrmOSCChild* window = Open(0);
    const ScopeWindowControls& c = window->Controls();
    TScopeFrame traceless = SampleFrame();
    traceless.Ch1Off = traceless.Ch2Off = 1;
    window->LoadFrame(traceless);
    emit c.ComboBox1->activated(1);  // time cursors at columns 100 and 200
    QVERIFY(window->LargeView() == nullptr);

    c.LargeView1->trigger();
    LargeScopeView* view = window->LargeView();
    QVERIFY(view != nullptr);
    QVERIFY(view->isVisible());
    QVERIFY(view->isWindow());
    const QColor cursor = ColorOf(host_->colors.Cursor);
    const QColor grid = ColorOf(host_->colors.Grid);

    // At four times the screen every line is four device pixels wide.
    view->resize(4 * 324, 4 * 254);
    QImage shown = view->grab().toImage();
    QCOMPARE(view->Viewport().penWidth, 4);
    QVERIFY(BoxShows(shown, CursorLine(*view, 100), cursor));
    QVERIFY(BoxShows(shown, CursorLine(*view, 200), cursor));
    QVERIFY(BoxShows(shown, DeviceBoxOf(view->Viewport(), LineBox(12, 249, 99, 249)), grid));

    // A drag on the large view moves the scope window's cursor, and both show it.
    Drag(view, ViewPointOf(*view, 100, 120), ViewPointOf(*view, 150, 120));
    QCOMPARE(window->Model().Display().Cursors.CursorX1, 150);
    QCOMPARE(window->ScopeBitmap().Pixel(150, 120), host_->colors.Cursor);
    QCOMPARE(c.C_X1->text().toStdString(), window->Model().CursorTexts().C_X1);
    shown = view->grab().toImage();
    QVERIFY(BoxShows(shown, CursorLine(*view, 150), cursor));
    QVERIFY(!BoxShows(shown, CursorLine(*view, 100), cursor));

    // Sized anew (tall, so the screen is centred with room above and below), the mouse
    // still finds the cursors where they are drawn.
    view->resize(700, 900);
    QVERIFY(view->Viewport().top > 0);
    Drag(view, ViewPointOf(*view, 200, 60), ViewPointOf(*view, 250, 60));
    QCOMPARE(window->Model().Display().Cursors.CursorX2, 250);
    QVERIFY(BoxShows(view->grab().toImage(), CursorLine(*view, 250), cursor));

    // A frame that arrives is shown there too; closed, the view is gone, and opens again.
    const QColor channel2 = ColorOf(host_->colors.Ch2);
    QVERIFY(!Shows(view->grab().toImage(), channel2));
    window->LoadFrame(SampleFrame());
    QVERIFY(Shows(view->grab().toImage(), channel2));
    view->close();
    QTRY_VERIFY(window->LargeView() == nullptr);
    c.LargeView1->trigger();
    QVERIFY(window->LargeView() != nullptr);
    QVERIFY(window->LargeView()->isVisible());
}

// At a ratio of 1.5 the ticks along the top of the plot stand every 9 device pixels and
// are each 2 wide; stretching the picture would make them alternately 1 and 2 wide.
void ScopeLargeViewTest::fractionalRatioDrawsEvenColumns() {
    TfrmOSCChild* window = Open(0);
    TScopeFrame traceless = SampleFrame();
    traceless.Ch1Off = traceless.Ch2Off = 1;
    window->LoadFrame(traceless);
    ScopeScreen* screen = window->Controls().PaintBox1;
    QImage target(screen->size() * 1.5, QImage::Format_RGB32);
    target.setDevicePixelRatio(1.5);
    target.fill(Qt::gray);
    screen->render(&target);

    const QColor grid = ColorOf(host_->colors.Grid);
    const int row = static_cast<int>(DevicePointOf(ViewportAtScale(1.5), {0, 12}).y);
    std::vector<int> starts;
    std::vector<int> widths;
    for (int x = 0; x < target.width(); ++x) {
        if (target.pixelColor(x, row) != grid) continue;
        if (starts.empty() || x != starts.back() + widths.back()) {
            starts.push_back(x);
            widths.push_back(0);
        }
        ++widths.back();
    }
    // The ticks at x 12, 18, ..., 306 and the right edge of the frame at 311.
    QCOMPARE(starts.size(), std::size_t{51});
    for (std::size_t i = 0; i < starts.size(); ++i) {
        QCOMPARE(widths[i], 2);
        if (i > 0 && i < 50) QCOMPARE(starts[i] - starts[i - 1], 9);
    }
}

}  // namespace wavetrak::testing
