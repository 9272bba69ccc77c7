#pragma once

#include <QObject>

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;

namespace wavetrak {

// Menus of the bar that share a mnemonic ("&Control" and "&Config") are reached as on the
// desktop the program comes from: with one of them open, pressing its letter again (with
// or without Alt) opens the next menu of that letter, round and round, unless the open
// menu has an item of that letter itself.
class MenuMnemonicCycle : public QObject {
  public:
    // Watches the bar's menus as they are now; lives as long as the bar.
    explicit MenuMnemonicCycle(QMenuBar& bar);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QAction* NextMenu(const QMenu& open, const QKeyEvent& key) const;

    QMenuBar& bar_;
};

}  // namespace wavetrak
