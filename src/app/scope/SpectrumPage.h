#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "scope/render/ScopeRaster.h"
#include "scope/view/ScopeWindowModel.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace wavetrak {

class ScopeScreen;
class ScopeWindowHost;

// The "Spectrum" page of a scope window: the spectrum's picture where the "Scope" page has
// its screen, the choices of source, window, unit and averaging beside it, and the readouts
// (resolution, peak, markers, harmonics) below. Its controls call the window's model and
// hand the update to the window, which passes the spectrum's part back to Show.
class SpectrumPage : public QWidget {
    Q_OBJECT
  public:
    using ApplyUpdate = std::function<void(const ScopeWindowUpdate&)>;

    // Adds itself to the window's pages, after the last.
    SpectrumPage(QTabWidget& pages, ScopeWindowModel& window, const ScopeWindowHost& host,
                 ApplyUpdate apply);

    void Show(const SpectrumUpdate& update);
    // Redraws in the host's colours (after the colour dialog).
    void RefreshPicture();
    const ScopeRaster& Picture() const { return picture_; }
    const SpectrumViewModel& Model() const { return window_.SpectrumView(); }

    // The controls, for the window's tests and pictures.
    QComboBox* SourceChoice = nullptr;
    QComboBox* WindowChoice = nullptr;
    QComboBox* UnitChoice = nullptr;
    QComboBox* AveragingChoice = nullptr;
    QSpinBox* AverageCount = nullptr;
    QPushButton* ResetAverage = nullptr;
    QPushButton* CopyPicture = nullptr;
    QPushButton* SavePicture = nullptr;
    ScopeScreen* Screen = nullptr;
    QLabel* Refusal = nullptr;
    QLabel* BinWidth = nullptr;
    QLabel* Resolution = nullptr;
    QLabel* Highest = nullptr;
    QLabel* Averaged = nullptr;
    QLabel* Peak = nullptr;
    std::array<QLabel*, 2> Markers{};
    QLabel* MarkerDelta = nullptr;
    std::array<QLabel*, HighestHarmonic - 1> Harmonics{};
    QLabel* Thd = nullptr;

  private:
    void BuildPicture();
    void BuildChoices();
    void BuildReadouts();
    void Connect();
    void ChooseAveraging();
    void ShowReadouts();
    void CopyPictureClick();
    void SavePictureClick();

    ScopeWindowModel& window_;
    const ScopeWindowHost& host_;
    ApplyUpdate apply_;
    ScopeRaster picture_;
};

}  // namespace wavetrak
