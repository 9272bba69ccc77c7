#pragma once

#include <QLabel>
#include <QMargins>
#include <QPixmap>
#include <QString>
#include <cstddef>
#include <vector>

namespace wavetrak {

// A reading that flips among a few texts: a measurement as the signal jitters, the last
// transfer as a run takes turns between its requests. The label keeps its own pixels for
// the texts that came back among those it showed last: showing one of them again is a
// copy, not a new layout and drawing of the text. A text shown once costs no pixels, so a
// reading that never changes, or a count that never repeats, keeps none. Only a label of plain text
// that fills its own background keeps them; its pixels then depend on nothing but its own state,
// and any change to that state (size, font, palette, style, enabled, active, alignment, margins,
// frame, colour roles) forgets them. It draws them as a plain label draws itself.
class ReadingLabel : public QLabel {
  public:
    static constexpr std::size_t KeptTexts = 8;

    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct KeptPixels {
        QString text;
        QPixmap pixels;
    };
    // What the pixels depend on that changes without a change event.
    struct Look {
        Qt::Alignment alignment;
        int margin = 0;
        int indent = 0;
        int frameStyle = 0;
        int lineWidth = 0;
        int midLineWidth = 0;
        QPalette::ColorRole foreground = QPalette::NoRole;
        QPalette::ColorRole background = QPalette::NoRole;
        QMargins contents;
        qreal pixelRatio = 1;
        bool operator==(const Look&) const = default;
    };

    bool KeepsPixels() const;
    Look CurrentLook() const;
    void ForgetIfLookChanged();
    const KeptPixels* Kept(const QString& shown);
    bool ShownBefore(const QString& shown);
    const KeptPixels& Keep(const QString& shown);
    QRect TextRect(Qt::Alignment visualAlignment) const;

    std::vector<KeptPixels> kept_;    // the most recently shown last
    std::vector<QString> shownOnce_;  // texts shown lately without pixels kept, likewise
    Look keptLook_;
};

}  // namespace wavetrak
