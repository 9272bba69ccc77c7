#include "MessageBoxes.h"

#include <QMessageBox>

namespace wavetrak {
namespace {

void ShowBox(QWidget& parent, QMessageBox::Icon icon, const QString& text) {
    auto* box = new QMessageBox(icon, QStringLiteral("Wavetrak"), text, QMessageBox::Ok, &parent);
    // Texts name device paths and files from outside: never read them as markup.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

}  // namespace

void MessageBoxes::ShowError(std::string_view text) {
    Error(QString::fromUtf8(text));
}

void MessageBoxes::ShowInformation(std::string_view text) {
    Information(QString::fromUtf8(text));
}

void MessageBoxes::Error(const QString& text) {
    ShowBox(parent_, QMessageBox::Critical, text);
}

void MessageBoxes::Information(const QString& text) {
    ShowBox(parent_, QMessageBox::Information, text);
}

}  // namespace wavetrak
