#pragma once

#include <QByteArray>
#include <QColor>
#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "FakeScopeHost.h"

namespace wavetrak::testing {

// A command message of one value as the instrument reads it.
std::string ValueMessage(int code, int value);

// Mouse events sent straight to a widget, with the buttons held.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held);
// A left-button drag: press, two moves, release.
void Drag(QWidget* widget, QPoint from, QPoint to);

// The instrument's screen picture: a 320 x 240 monochrome bitmap file of 9662 bytes.
QByteArray InstrumentPicture();
// The picture reply of the serial link: one three-digit field per byte.
std::string PictureReply(const QByteArray& picture);

// The sample data file the build makes.
TScopeFrame SampleFrame();

QColor ColorOf(ColorRef color);

// Each test gets a fresh host with a real link over a recording port, distinct display
// colours and a temporary folder for its files.
class ScopeWindowFixture : public QObject {
    Q_OBJECT

  protected slots:
    void init();
    void cleanup();

  protected:
    TfrmOSCChild* Open(int slot);
    const std::vector<std::string>& Sent() { return host_->output.serial; }
    void ReceivePicture(const QByteArray& picture);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<FakeScopeHost> host_;
    std::vector<std::unique_ptr<QWidget>> owned_;
};

}  // namespace wavetrak::testing
