/*
 * Supplies what the scope window tests share: a fresh host and folder for a test, windows opened
 * on that host, and the messages, mouse events and sample data to feed them. A test opens windows
 * through the fixture, which owns them until cleanup, and acts on them by events or by bytes given
 * to the host's link.
 */
#include "ScopeWindowFixture.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include "files/DataFile.h"

namespace wavetrak::testing {

std::string ValueMessage(int code, int value) {
    // The last field is the sum of the three before it: code 8 and value 220 give 0008 0004 0220
    // 0232. The widths are minimums, so a number above 9999 would shift the fields.
    return QString::asprintf("\x02%04d0004%04d%04d\x03", code, value, code + 4 + value)
        .toStdString();
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void Drag(QWidget* widget, QPoint from, QPoint to) {
    SendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    // Qt reports the buttons still down after the event, so the release names the left button but
    // holds none.
    SendMouse(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

QByteArray InstrumentPicture() {
    QImage image(320, 240, QImage::Format_Mono);
    image.fill(0);
    for (int y = 0; y < 240; y += 8) {
        for (int x = 0; x < 320; ++x) image.setPixel(x, y, 1);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

std::string PictureReply(const QByteArray& picture) {
    std::string reply =
        "\x02"
        "0166"
        "0000";
    for (char byte : picture) {
        // Without the cast a signed char of 0xFF would print as "-01" instead of "255".
        reply += QString::asprintf("%03d", static_cast<unsigned char>(byte)).toStdString();
    }
    return reply + "\x03";
}

TScopeFrame SampleFrame() {
    FrameFileResult read = ReadDataFile(WAVETRAK_SAMPLE_FILE);
    if (!read.frame) qFatal("sample frame: %s", read.error.c_str());
    return *read.frame;
}

QColor ColorOf(ColorRef color) {
    // Red is in the lowest byte: 0x00FFFF gives red 255, green 255, blue 0, which is yellow.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void ScopeWindowFixture::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    host_ = std::make_unique<FakeScopeHost>(dir_->filePath("Test.BMP"));
    host_->colors = {.Ch1 = 0x00FFFF,
                     .Ch2 = 0xFFFF00,
                     .Merge = 0xFF00FF,
                     .Cursor = 0xFFFFFF,
                     .Recall = 0x00FF00,
                     .Grid = 0x808080,
                     .GoNoGo = 0x0000FF};
}

void ScopeWindowFixture::cleanup() {
    // Windows are destroyed before the host that created them, and the folder goes last, after
    // those that may use its files.
    owned_.clear();
    host_.reset();
    dir_.reset();
}

TfrmOSCChild* ScopeWindowFixture::Open(int slot) {
    TfrmOSCChild* window = host_->Create(slot);
    owned_.emplace_back(window);
    window->show();
    return window;
}

void ScopeWindowFixture::ReceivePicture(const QByteArray& picture) {
    const std::string reply = PictureReply(picture);
    host_->link.ReceiveBytes({reinterpret_cast<const std::uint8_t*>(reply.data()), reply.size()});
}

}  // namespace wavetrak::testing
