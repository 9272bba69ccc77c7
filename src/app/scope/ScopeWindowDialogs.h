#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <string>

class QFileDialog;
class QWidget;

namespace wavetrak {

// The dialogs and boxes of a scope window: all window-modal, none waits; each is deleted
// when it closes, and a choice reaches the given function from the event loop.

class FileDialogMemory;

// Where the file dialogs of the program's run were last left, by kind (a dialog's object
// name): each opens in the folder it last ended in, a choice of formats at the last one.
FileDialogMemory& DialogMemory();
// Opens the dialog where that kind was last left, and remembers where it ends.
void RememberedDialog(QFileDialog* dialog, const QString& kind, const QStringList& filters = {});

// A save dialog for one kind of file.
void OpenSaveDialog(QWidget* parent, const char* name, const QString& title, const QString& filter,
                    const QString& suffix, std::function<void(const QString&)> save);
// A save dialog offering several formats; save gets the file and the index of the filter
// chosen. The suffix follows the filter.
void OpenChoiceDialog(QWidget* parent, const char* name, const QString& title,
                      const QStringList& filters, const QStringList& suffixes,
                      std::function<void(const QString&, int)> save);
// A dialog choosing a folder.
void OpenFolderDialog(QWidget* parent, const char* name, const QString& title,
                      std::function<void(const QString&)> chosen);
void ShowErrorBox(QWidget* parent, const std::string& text);
void ShowInformationBox(QWidget* parent, const char* name, const QString& text);

// A file name from a dialog as the file system spells it.
std::filesystem::path LocalPath(const QString& path);

}  // namespace wavetrak
