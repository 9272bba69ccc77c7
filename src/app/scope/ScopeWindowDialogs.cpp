/*
 * Builds the file dialogs and message boxes of a scope window and opens them without waiting for
 * an answer. Each file dialog goes through the same steps: NewDialog creates it, the caller sets
 * its mode and filters, RememberedDialog restores the last folder and filter, and the caller's
 * function is connected before open(). The remembered places lie in one FileDialogMemory shared by
 * the whole program, keyed by the dialog's object name, so two dialogs with the same name share
 * their folder.
 */
#include "ScopeWindowDialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <optional>

#include "files/FileDialogMemory.h"

namespace wavetrak {
namespace {

QFileDialog* NewDialog(QWidget* parent, const char* name, const QString& title) {
    auto* dialog = new QFileDialog(parent, title);
    dialog->setObjectName(name);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}

// Kinds and paths enter the memory as UTF-8; RememberedDialog reads the folder back with fromUtf8.
std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

void OpenBox(QMessageBox* box) {
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace

FileDialogMemory& DialogMemory() {
    static FileDialogMemory memory;
    return memory;
}

// Call it after the file mode and name filters are set: the mode is read here to tell folders from
// files, and a filter can be selected only once the dialog has it.
void RememberedDialog(QFileDialog* dialog, const QString& kind, const QStringList& filters) {
    if (const std::optional<FileDialogMemory::Choice> last = DialogMemory().Last(Utf8(kind))) {
        dialog->setDirectory(QString::fromUtf8(last->folder));
        // The filter is remembered as an index, so one beyond the present list is ignored; the
        // folder is still restored.
        if (last->filter && *last->filter < filters.size())
            dialog->selectNameFilter(filters[*last->filter]);
    }
    const bool folders = dialog->fileMode() == QFileDialog::Directory;
    QObject::connect(
        dialog, &QFileDialog::fileSelected, dialog,
        [dialog, kind, filters, folders](const QString& path) {
            if (folders) {
                DialogMemory().FolderChosen(Utf8(kind), Utf8(path));
                return;
            }
            const qsizetype filter = filters.indexOf(dialog->selectedNameFilter());
            DialogMemory().FileChosen(
                Utf8(kind), Utf8(path),
                filters.empty() ? std::nullopt : std::optional<int>(static_cast<int>(filter)));
        });
}

void OpenSaveDialog(QWidget* parent, const char* name, const QString& title, const QString& filter,
                    const QString& suffix, std::function<void(const QString&)> save) {
    QFileDialog* dialog = NewDialog(parent, name, title);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(filter);
    dialog->setDefaultSuffix(suffix);
    RememberedDialog(dialog, QString::fromLatin1(name));
    // Slots run in the order they were connected, so the place is remembered before save gets the
    // path.
    QObject::connect(dialog, &QFileDialog::fileSelected, parent, std::move(save));
    dialog->open();
}

void OpenChoiceDialog(QWidget* parent, const char* name, const QString& title,
                      const QStringList& filters, const QStringList& suffixes,
                      std::function<void(const QString&, int)> save) {
    QFileDialog* dialog = NewDialog(parent, name, title);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters(filters);
    RememberedDialog(dialog, QString::fromLatin1(name), filters);
    // Asked after RememberedDialog, which may have selected another filter than the first. If it
    // restored filter 2, the suffix starts as suffixes[2]; a filter not found falls back to
    // suffixes[0]. The two lists pair up by index, and suffixes must not be empty.
    const qsizetype shown = filters.indexOf(dialog->selectedNameFilter());
    dialog->setDefaultSuffix(suffixes[shown >= 0 && shown < suffixes.size() ? shown : 0]);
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
    // Must precede RememberedDialog, which otherwise would record the chosen folder as a file.
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    RememberedDialog(dialog, QString::fromLatin1(name));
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
