#pragma once

#include <QObject>

#include "ScopeWindowControls.h"
#include "ScopeWindowHost.h"
#include "control/FrontPanelKeys.h"
#include "scope/view/ScopeViewModel.h"

class QKeyEvent;
class QWidget;

namespace wavetrak {

// The keyboard of a scope window. It previews the keys of the window and its controls:
// "Copy Picture" and the notes memo's editing keys come before the main window's Ctrl
// shortcuts; any other Ctrl key goes to the host where it was first delivered; keys on the
// picture are the front panel's and the history's ("," and ".").
class ScopeWindowKeys : public QObject {
    Q_OBJECT
  public:
    ScopeWindowKeys(QWidget& window, const ScopeWindowControls& controls, ScopeWindowHost& host,
                    const ScopeViewModel& model);

    // Watches the window and every control it holds now.
    void Watch();

  signals:
    void copyPicturePressed();
    void historyStepped(int step);
    // The window sends or applies the press as the controls the key stands for would.
    void frontPanelPressed(const wavetrak::FrontPanelPress& press);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool KeepsShortcut(QObject* watched, const QKeyEvent& event) const;
    bool KeyPress(QObject* watched, const QKeyEvent& event);
    bool ForwardShortcut(QObject* watched, const QKeyEvent& event);
    bool PictureKey(const QKeyEvent& event);

    QWidget& window_;
    const ScopeWindowControls& c_;
    ScopeWindowHost& host_;
    const ScopeViewModel& model_;
    FrontPanel frontPanel_;
};

}  // namespace wavetrak
