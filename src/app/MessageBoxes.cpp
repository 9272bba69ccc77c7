/*
 * Shows message boxes without blocking the caller, one after another during start-up and at once
 * afterwards. While startup_ is set, Show queues each text, and the finished signal of one box
 * opens the next. Once the queue is empty and AfterStartupBoxes has supplied its callback,
 * EndStartup leaves that mode. Open boxes are tracked by weak pointers, so that link news can
 * close errors that no longer hold.
 */
#include "MessageBoxes.h"

#include <QTimer>
#include <string>
#include <utility>

#include "link/LinkFailureMessages.h"

namespace wavetrak {

void MessageBoxes::ShowError(std::string_view text) {
    const std::string device = devicePath_ ? devicePath_().toStdString() : std::string();
    Error(QString::fromStdString(NamingThePort(text, device)));
}

void MessageBoxes::ShowInformation(std::string_view text) {
    Information(QString::fromUtf8(text));
}

void MessageBoxes::Error(const QString& text) {
    Show(QMessageBox::Critical, text);
}

void MessageBoxes::Information(const QString& text) {
    Show(QMessageBox::Information, text);
}

void MessageBoxes::Show(QMessageBox::Icon icon, const QString& text) {
    if (!startup_) {
        Open({icon, text});
        return;
    }
    waiting_.push_back({icon, text});
    if (!shown_) ShowNextStartupBox();
}

QMessageBox* MessageBoxes::Open(const Pending& pending) {
    auto* box = new QMessageBox(pending.icon, QStringLiteral("Wavetrak"), pending.text,
                                QMessageBox::Ok, &parent_);
    // Texts name device paths and files from outside: never read them as markup.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
    // Closed boxes delete themselves and leave null pointers behind; clearing them here keeps the
    // list from growing.
    std::erase_if(open_, [](const QPointer<QMessageBox>& shown) { return shown.isNull(); });
    open_.emplace_back(box);
    return box;
}

void MessageBoxes::BytesReceived() {
    CloseOutOfDate([](std::string_view text) { return OutOfDateOnBytes(text); });
}

void MessageBoxes::LinkStateShown(const QString& state) {
    const std::string shown = state.toStdString();
    CloseOutOfDate([&](std::string_view text) { return OutOfDateInState(text, shown); });
}

// A start-up box still waiting is dropped; one that is up closes as the user would close it,
// so the next start-up box follows.
void MessageBoxes::CloseOutOfDate(const std::function<bool(std::string_view)>& outOfDate) {
    // The queue is cleaned first, because closing a box below opens the next one waiting. Only
    // errors are dropped; information boxes stay.
    std::erase_if(waiting_, [&](const Pending& pending) {
        return pending.icon == QMessageBox::Critical && outOfDate(pending.text.toStdString());
    });
    // Loops over a copy: done() emits finished at once, which may open another box and change
    // open_ during the loop.
    for (const QPointer<QMessageBox>& box : std::vector(open_)) {
        if (box && box->icon() == QMessageBox::Critical && outOfDate(box->text().toStdString()))
            box->done(QMessageBox::Ok);
    }
}

void MessageBoxes::ShowNextStartupBox() {
    if (waiting_.empty()) {
        // Without a callback the start-up mode goes on, and a later box is queued and opened
        // straight away.
        if (afterStartup_) EndStartup();
        return;
    }
    shown_ = Open(waiting_.front());
    // Open reads the front entry by reference, so it is removed only afterwards.
    waiting_.pop_front();
    QObject::connect(shown_, &QDialog::finished, &parent_, [this] {
        // Cleared by hand, since the box is deleted later and the pointer would still count as a
        // box that is up.
        shown_ = nullptr;
        ShowNextStartupBox();
    });
}

void MessageBoxes::AfterStartupBoxes(std::function<void()> then) {
    afterStartup_ = std::move(then);
    // If a box is still up or waiting, the closing of the last one ends the start-up instead.
    if (!shown_ && waiting_.empty()) EndStartup();
}

void MessageBoxes::EndStartup() {
    startup_ = false;
    // The callback is moved out, so it runs once, and from the event loop, after the closing box's
    // handler has returned.
    QTimer::singleShot(0, &parent_, std::exchange(afterStartup_, nullptr));
}

}  // namespace wavetrak
