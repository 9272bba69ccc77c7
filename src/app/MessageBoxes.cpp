/*
 * Turns each text into a box that does not block its caller. While startup_ is set, Show feeds the
 * waiting_ queue and the finished signal of one box opens the next. EndStartup clears the flag for
 * good, and after it Show opens boxes directly and waiting_ stays unused.
 */
#include "MessageBoxes.h"

#include <QTimer>
#include <utility>

namespace wavetrak {

void MessageBoxes::ShowError(std::string_view text) {
    Error(QString::fromUtf8(text));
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
    // With a box already up, its finished handler takes this text from the queue later.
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
    return box;
}

void MessageBoxes::ShowNextStartupBox() {
    if (waiting_.empty()) {
        // An empty queue alone does not end the start-up: until AfterStartupBoxes has been called,
        // later texts still queue.
        if (afterStartup_) EndStartup();
        return;
    }
    shown_ = Open(waiting_.front());
    waiting_.pop_front();
    QObject::connect(shown_, &QDialog::finished, &parent_, [this] {
        // Cleared by hand, since the box still exists while it signals finished and Show tests
        // this pointer.
        shown_ = nullptr;
        ShowNextStartupBox();
    });
}

void MessageBoxes::AfterStartupBoxes(std::function<void()> then) {
    afterStartup_ = std::move(then);
    if (!shown_ && waiting_.empty()) EndStartup();
}

void MessageBoxes::EndStartup() {
    startup_ = false;
    // The exchange leaves afterStartup_ empty, so the function cannot be run twice.
    QTimer::singleShot(0, &parent_, std::exchange(afterStartup_, nullptr));
}

}  // namespace wavetrak
