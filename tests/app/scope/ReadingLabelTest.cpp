/*
 * Compares a ReadingLabel with an ordinary QLabel, pixel for pixel, while both go through the same
 * changes and the same texts. SetUp gives the two one look on one page; the test then applies each
 * change to both, runs through the texts after it, and cuts both labels out of a single grab of
 * the page. Nothing is undone between changes, so they pile up and their order matters: the frame
 * width, for instance, counts only once the frame is there.
 */
#include "ReadingLabelTest.h"

#include <QLabel>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

#include "ReadingLabel.h"

namespace wavetrak::testing {
namespace {

void SetUp(QLabel& label, int left) {
    QFont font("Arial");
    font.setPixelSize(9);
    label.setFont(font);
    // With left at 0 and 100 the labels cover x 0 to 54 and 100 to 154, so neither paints over the
    // other.
    label.setGeometry(left, 0, 55, 16);
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, QColor(240, 240, 240));
    label.setPalette(palette);
    // A child label leaves its palette's Window colour unpainted unless this is set; without it
    // the background change would alter no pixel.
    label.setAutoFillBackground(true);
}

}  // namespace

void ReadingLabelTest::looksLikeAPlainLabelThroughEveryChange() {
    QWidget page;
    page.resize(200, 40);
    QLabel plain(&page);
    ReadingLabel reading(&page);
    SetUp(plain, 0);
    SetUp(reading, 100);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // Each change is made to both labels after they have kept pixels for these texts.
    const std::vector<std::pair<const char*, std::function<void(QLabel&)>>> changes{
        {"none", [](QLabel&) {}},
        {"text colour",
         [](QLabel& label) {
             QPalette palette = label.palette();
             palette.setColor(QPalette::WindowText, Qt::red);
             label.setPalette(palette);
         }},
        {"background",
         [](QLabel& label) {
             QPalette palette = label.palette();
             palette.setColor(QPalette::Window, QColor(200, 220, 255));
             label.setPalette(palette);
         }},
        {"alignment", [](QLabel& label) { label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter); }},
        {"indent", [](QLabel& label) { label.setIndent(6); }},
        {"frame", [](QLabel& label) { label.setFrameStyle(QFrame::Box | QFrame::Plain); }},
        {"frame width", [](QLabel& label) { label.setLineWidth(2); }},
        {"no indent in a frame", [](QLabel& label) { label.setIndent(-1); }},
        {"margin", [](QLabel& label) { label.setMargin(2); }},
        {"right to left", [](QLabel& label) { label.setLayoutDirection(Qt::RightToLeft); }},
        {"font",
         [](QLabel& label) {
             QFont font = label.font();
             font.setBold(true);
             label.setFont(font);
         }},
        {"size", [](QLabel& label) { label.resize(40, 18); }},
        {"disabled", [](QLabel& label) { label.setEnabled(false); }},
        {"transparent", [](QLabel& label) { label.setAutoFillBackground(false); }},
    };
    // Shown once, come back, and come back again: drawn, kept, and copied.
    const QStringList texts{"???", "0.32ms", "0.34ms", "0.32ms", "-0.009V",
                            "???", "0.34ms", "0.32ms", "???"};
    for (const auto& [name, change] : changes) {
        change(plain);
        change(reading);
        for (const QString& text : texts) {
            plain.setText(text);
            reading.setText(text);
            const QImage shown = page.grab().toImage();
            // The geometry is read again for each text, so the cuts follow the labels when the
            // size change makes them 40 x 18.
            const QImage expected = shown.copy(plain.geometry());
            const QImage got = shown.copy(reading.geometry());
            QVERIFY2(got == expected, qPrintable(QString("%1, %2").arg(name, text)));
        }
    }
}

}  // namespace wavetrak::testing
