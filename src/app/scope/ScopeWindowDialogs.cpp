#include "ScopeWindowDialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

namespace wavetrak {
namespace {

QFileDialog* NewDialog(QWidget* parent, const char* name, const QString& title) {
    auto* dialog = new QFileDialog(parent, title);
    dialog->setObjectName(name);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}

void OpenBox(QMessageBox* box) {
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace

void OpenSaveDialog(QWidget* parent, const char* name, const QString& title, const QString& filter,
                    const QString& suffix, std::function<void(const QString&)> save) {
    QFileDialog* dialog = NewDialog(parent, name, title);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(filter);
    dialog->setDefaultSuffix(suffix);
    QObject::connect(dialog, &QFileDialog::fileSelected, parent, std::move(save));
    dialog->open();
}

void OpenChoiceDialog(QWidget* parent, const char* name, const QString& title,
                      const QStringList& filters, const QStringList& suffixes,
                      std::function<void(const QString&, int)> save) {
    QFileDialog* dialog = NewDialog(parent, name, title);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters(filters);
    dialog->setDefaultSuffix(suffixes.front());
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                     [dialog, filters, suffixes](const QString& filter) {
                         const qsizetype index = filters.indexOf(filter);
                         if (index >= 0) dialog->setDefaultSuffix(suffixes[index]);
                     });
    QObject::connect(
        dialog, &QFileDialog::fileSelected, parent, [dialog, filters, save](const QString& path) {
            save(path, static_cast<int>(filters.indexOf(dialog->selectedNameFilter())));
        });
    dialog->open();
}

void OpenFolderDialog(QWidget* parent, const char* name, const QString& title,
                      std::function<void(const QString&)> chosen) {
    QFileDialog* dialog = NewDialog(parent, name, title);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    QObject::connect(dialog, &QFileDialog::fileSelected, parent, std::move(chosen));
    dialog->open();
}

void ShowErrorBox(QWidget* parent, const std::string& text) {
    OpenBox(new QMessageBox(QMessageBox::Critical, "Wavetrak", QString::fromStdString(text),
                            QMessageBox::Ok, parent));
}

void ShowInformationBox(QWidget* parent, const char* name, const QString& text) {
    auto* box =
        new QMessageBox(QMessageBox::Information, "Wavetrak", text, QMessageBox::Ok, parent);
    box->setObjectName(name);
    OpenBox(box);
}

std::filesystem::path LocalPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace wavetrak
