#include "TfrmOSCChild.h"

#include <QCloseEvent>
#include <QDate>

namespace wavetrak {

namespace {

CalendarDate Today() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

}  // namespace

TfrmOSCChild::TfrmOSCChild(ScopeWindowHost& host, int slot, QWidget* parent)
    : QWidget(parent), host_(host), slot_(slot), model_(Today()) {
    setFixedSize(ClientWidth, ClientHeight);
}

TfrmOSCChild::~TfrmOSCChild() = default;

void TfrmOSCChild::LoadFrame(const TScopeFrame& frame) {
    model_.LoadFrame(frame);
}

void TfrmOSCChild::SetMathMode(std::uint8_t mode) {
    model_.SetMathMode(mode);
}

void TfrmOSCChild::RefreshScope() {}

const TScopeFrame& TfrmOSCChild::Frame() const {
    return model_.Frame();
}

std::vector<std::string> TfrmOSCChild::NotesLines() const {
    return model_.NotesLines();
}

void TfrmOSCChild::SetNotesLines(const std::vector<std::string>& lines) {
    model_.SetNotesLines(lines);
}

void TfrmOSCChild::FormActivate() {
    host_.ScopeWindowActivated(slot_);
}

bool TfrmOSCChild::ShowReceivedPicture() {
    return false;
}

bool TfrmOSCChild::IsCaptureDisabled() const {
    return false;
}

void TfrmOSCChild::EnableCapture() {}

void TfrmOSCChild::SetupStarted() {}

void TfrmOSCChild::SetupFinished() {}

void TfrmOSCChild::SetPagesEnabled(bool) {}

void TfrmOSCChild::ResetRunButton() {}

void TfrmOSCChild::closeEvent(QCloseEvent* event) {
    if (host_.Link().IsPolling()) {
        host_.Link().StopPolling();
        host_.SetRealTimeControlsEnabled(true);
    }
    host_.ScopeWindowClosed(slot_);
    event->accept();
}

bool TfrmOSCChild::eventFilter(QObject* watched, QEvent* event) {
    return QWidget::eventFilter(watched, event);
}

}  // namespace wavetrak
