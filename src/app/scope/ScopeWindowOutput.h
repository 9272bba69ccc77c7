#pragma once

#include <string>

#include "ScopeWindowControls.h"
#include "ScopeWindowHost.h"
#include "scope/view/ScopePictures.h"
#include "scope/view/ScopeViewModel.h"

class QWidget;

namespace wavetrak {

// What a scope window hands out: the screen on the clipboard, as PNG or SVG ("Save
// Picture As..."), or as BMP; the frame as CSV or as a sigrok session ("Export..."), or
// with the notes as a data file; the instrument's captured picture as BMP. Each save is a
// window-modal dialog, written through WriteWholeFile, its failure an error box.
class ScopeWindowOutput {
  public:
    ScopeWindowOutput(QWidget& window, const ScopeWindowControls& controls, ScopeWindowHost& host,
                      const ScopeViewModel& model, const ScopePictures& pictures);

    void CopyPicture();
    void SavePictureAs();
    void Export();
    void SaveScreenBmp();
    void SaveCapturedPicture();
    // A saved data file names the window.
    void SaveData();

  private:
    std::string ScreenSvg(int scale) const;

    QWidget& window_;
    const ScopeWindowControls& c_;
    ScopeWindowHost& host_;
    const ScopeViewModel& model_;
    const ScopePictures& pictures_;
    // The scale last chosen for a saved PNG; "Copy Picture" copies at it.
    int pictureScale_ = 1;
};

}  // namespace wavetrak
