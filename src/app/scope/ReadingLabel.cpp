#include "ReadingLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>

namespace wavetrak {

// The labels it draws as a plain label would: plain text without a buddy's mnemonic or
// wrapping, on a background of its own, with no style sheet involved.
bool ReadingLabel::KeepsPixels() const {
    const bool plain = textFormat() == Qt::PlainText ||
                       (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    return plain && !text().isEmpty() && buddy() == nullptr && !wordWrap() &&
           autoFillBackground() && palette().brush(backgroundRole()).isOpaque() &&
           !testAttribute(Qt::WA_StyleSheet) && !testAttribute(Qt::WA_TranslucentBackground) &&
           !hasSelectedText();
}

ReadingLabel::Look ReadingLabel::CurrentLook() const {
    return {alignment(),       margin(),           indent(),         frameStyle(),
            lineWidth(),       midLineWidth(),     foregroundRole(), backgroundRole(),
            contentsMargins(), devicePixelRatioF()};
}

void ReadingLabel::ForgetIfLookChanged() {
    const Look look = CurrentLook();
    if (look == keptLook_) return;
    kept_.clear();
    keptLook_ = look;
}

// The pixels kept for a text, now the most recently shown; none when there are none.
const ReadingLabel::KeptPixels* ReadingLabel::Kept(const QString& shown) {
    const auto found = std::find_if(kept_.begin(), kept_.end(),
                                    [&](const KeptPixels& kept) { return kept.text == shown; });
    if (found == kept_.end()) return nullptr;
    std::rotate(found, found + 1, kept_.end());
    return &kept_.back();
}

// Where a plain label puts its text: inside the margin, and an indent from the aligned side
// (without one set, half an "x" when there is a frame).
QRect ReadingLabel::TextRect(Qt::Alignment visualAlignment) const {
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int inset = indent();
    if (inset < 0 && frameWidth() != 0) {
        inset = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    }
    if (inset > 0) {
        if (visualAlignment & Qt::AlignLeft) area.setLeft(area.left() + inset);
        if (visualAlignment & Qt::AlignRight) area.setRight(area.right() - inset);
        if (visualAlignment & Qt::AlignTop) area.setTop(area.top() + inset);
        if (visualAlignment & Qt::AlignBottom) area.setBottom(area.bottom() - inset);
    }
    return area;
}

// Background, frame and text, drawn as the widget machinery and a plain label draw them.
const ReadingLabel::KeptPixels& ReadingLabel::Keep(const QString& shown) {
    const qreal ratio = devicePixelRatioF();
    QPixmap pixels(size() * ratio);
    pixels.setDevicePixelRatio(ratio);
    {
        // As a painter on the widget itself would start.
        QPainter painter(&pixels);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        painter.setLayoutDirection(layoutDirection());
        painter.fillRect(rect(), palette().brush(backgroundRole()));
        drawFrame(&painter);
        const Qt::LayoutDirection direction =
            shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const Qt::Alignment visual = QStyle::visualAlignment(direction, alignment());
        const int flags =
            static_cast<int>(visual) |
            (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
        style()->drawItemText(&painter, TextRect(visual), flags, palette(), isEnabled(), shown,
                              foregroundRole());
    }
    if (kept_.size() == KeptTexts) kept_.erase(kept_.begin());
    kept_.push_back({shown, pixels});
    return kept_.back();
}

void ReadingLabel::paintEvent(QPaintEvent* event) {
    if (!KeepsPixels()) {
        QLabel::paintEvent(event);
        return;
    }
    ForgetIfLookChanged();
    const QString shown = text();
    const KeptPixels* kept = Kept(shown);
    if (kept == nullptr && !ShownBefore(shown)) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, kept != nullptr ? kept->pixels : Keep(shown).pixels);
}

// True when the text came back; otherwise it is remembered as shown.
bool ReadingLabel::ShownBefore(const QString& shown) {
    const auto found = std::find(shownOnce_.begin(), shownOnce_.end(), shown);
    if (found != shownOnce_.end()) {
        shownOnce_.erase(found);
        return true;
    }
    if (shownOnce_.size() == KeptTexts) shownOnce_.erase(shownOnce_.begin());
    shownOnce_.push_back(shown);
    return false;
}

void ReadingLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        case QEvent::EnabledChange:
        case QEvent::ActivationChange:
        case QEvent::LayoutDirectionChange:
            kept_.clear();
            break;
        default:
            break;
    }
    QLabel::changeEvent(event);
}

void ReadingLabel::resizeEvent(QResizeEvent* event) {
    kept_.clear();
    QLabel::resizeEvent(event);
}

}  // namespace wavetrak
