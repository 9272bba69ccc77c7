#include "StatusPanelWidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace wavetrak {
namespace {

constexpr int LastTransferWidth = 77;
constexpr int TotalWidth = 93;
constexpr int TotalCaptionWidth = 22;
constexpr int LinkStateWidth = 86;

// Filled by itself with the panel's colour, so a new text repaints the field alone and not
// the panel beneath it.
QLabel* SunkenLabel(const QString& text, Qt::Alignment alignment, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    return label;
}

QLabel* TotalCaption(const QString& text, const QColor& color, QWidget* parent) {
    auto* caption = new QLabel(text, parent);
    caption->setFixedWidth(TotalCaptionWidth);
    caption->setAlignment(Qt::AlignCenter);
    caption->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(color.name()));
    return caption;
}

}  // namespace

StatusPanelWidget::StatusPanelWidget(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel1"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setFixedHeight(PanelHeight);
    // Filled by itself, so a new count repaints the panel and not the toolbar and the main
    // window beneath it.
    setAutoFillBackground(true);
    refresh_.setSingleShot(true);
    connect(&refresh_, &QTimer::timeout, this, &StatusPanelWidget::ShowTransfers);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);

    auto* panel2 = SunkenLabel(QStringLiteral("Last Transfer."), Qt::AlignLeft, this);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setFixedWidth(LastTransferWidth);
    // Invisible but able to hold the focus, so the shortcuts work with no window open.
    edit1_ = new QLineEdit(panel2);
    edit1_->setObjectName(QStringLiteral("Edit1"));
    edit1_->setGeometry(0, 0, LastTransferWidth, 0);
    edit1_->setFrame(false);
    layout->addWidget(panel2);

    txStr_ = SunkenLabel(QString(), Qt::AlignLeft, this);
    txStr_->setObjectName(QStringLiteral("TxStr"));
    auto* txLayout = new QHBoxLayout(txStr_);
    txLayout->setContentsMargins(0, 0, 4, 0);
    txLayout->addStretch();
    label1_ = new QLabel(txStr_);
    label1_->setObjectName(QStringLiteral("Label1"));
    // Wide enough for any rate, so a new number never lays the panel out again.
    label1_->setFixedWidth(
        label1_->fontMetrics().horizontalAdvance(QStringLiteral("FrameRate = 9999")));
    txLayout->addWidget(label1_);
    // TxStr takes the place the layout leaves for it at a fixed size, set again when the
    // panel is resized: a field that the layout sized itself would ask for a new layout of
    // the panel at every new message.
    layout->addStretch(1);
    txStrSpace_ = layout->itemAt(layout->count() - 1)->spacerItem();

    layout->addWidget(TotalCaption(QStringLiteral("TX"), Qt::red, this));
    txTot_ = SunkenLabel(QStringLiteral("0"), Qt::AlignRight, this);
    txTot_->setObjectName(QStringLiteral("TXTot"));
    txTot_->setFixedWidth(TotalWidth);
    layout->addWidget(txTot_);

    layout->addWidget(TotalCaption(QStringLiteral("RX"), QColor(0, 255, 0), this));
    rxTot_ = SunkenLabel(QStringLiteral("0"), Qt::AlignRight, this);
    rxTot_->setObjectName(QStringLiteral("RXTot"));
    rxTot_->setFixedWidth(TotalWidth);
    layout->addWidget(rxTot_);

    linkState_ = SunkenLabel(QString(), Qt::AlignHCenter, this);
    linkState_->setObjectName(QStringLiteral("LinkState"));
    linkState_->setFixedWidth(LinkStateWidth);
    layout->addWidget(linkState_);

    // Fixed in both directions, so a new text repaints the field and asks for no layout.
    const int fieldHeight = PanelHeight - 2;
    for (QLabel* field : {txTot_, rxTot_, linkState_}) field->setFixedHeight(fieldHeight);
    label1_->setFixedHeight(fieldHeight);
}

// The link reports every message; the transfer fields are shown a few times a second, so a
// running window does not repaint the panel for each of them.
void StatusPanelWidget::SetTxStr(std::string_view text) {
    // The message's STX and ETX are control characters: named, as no font is needed for that.
    pendingTxStr_ = QString::fromUtf8(text);
    pendingTxStr_.replace(QChar(0x02), QStringLiteral("<STX>"))
        .replace(QChar(0x03), QStringLiteral("<ETX>"));
    ShowSoon();
}

void StatusPanelWidget::SetTxTotal(std::string_view text) {
    pendingTxTotal_ = QString::fromUtf8(text);
    ShowSoon();
}

void StatusPanelWidget::SetRxTotal(std::string_view text) {
    pendingRxTotal_ = QString::fromUtf8(text);
    ShowSoon();
}

void StatusPanelWidget::SetFrameRate(std::string_view text) {
    SetIfChanged(label1_, QString::fromUtf8(text));
}

void StatusPanelWidget::SetLinkState(std::string_view text) {
    SetIfChanged(linkState_, QString::fromUtf8(text));
    emit linkStateChanged(QString::fromUtf8(text));
}

void StatusPanelWidget::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    PlaceTxStr();
}

// The layout has placed its items by now: it handles the resize before the panel does.
void StatusPanelWidget::PlaceTxStr() {
    const QRect place = txStrSpace_->geometry();
    txStr_->setFixedSize(place.size());
    txStr_->move(place.topLeft());
}

void StatusPanelWidget::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // The window's paint passes, which the transfer fields join (eventFilter).
    window()->installEventFilter(this);
}

// A running link reports at every poll tick. The fields are shown in a paint pass the window
// makes anyway (a running scope's new traces) once they are due, so they ask for no pass of
// their own. With nothing else repainting, they are shown in the wake-up of a report once
// they are overdue, after all of its work (so the text and both counts agree). The timer,
// started again by every report, only shows the last report of a burst: begun at a report's
// time, it would fall due with a tick, a moment before or after it, in a wake-up of its own.
void StatusPanelWidget::ShowSoon() {
    refresh_.start(SinceShownMs() >= TransferLatestMs ? 0 : TransferRefreshMs);
}

bool StatusPanelWidget::eventFilter(QObject* watched, QEvent* event) {
    // A report waits while the timer runs. Set before the pass paints, the new texts are
    // painted in it.
    if (event->type() == QEvent::UpdateRequest && refresh_.isActive() &&
        SinceShownMs() >= TransferRefreshMs)
        ShowTransfers();
    return QFrame::eventFilter(watched, event);
}

void StatusPanelWidget::ShowTransfers() {
    refresh_.stop();
    shown_.start();
    SetIfChanged(txStr_, pendingTxStr_);
    SetIfChanged(txTot_, pendingTxTotal_);
    SetIfChanged(rxTot_, pendingRxTotal_);
}

qint64 StatusPanelWidget::SinceShownMs() const {
    return shown_.isValid() ? shown_.elapsed() : TransferLatestMs;
}

void StatusPanelWidget::SetIfChanged(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

}  // namespace wavetrak
