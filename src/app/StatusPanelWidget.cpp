#include "StatusPanelWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace wavetrak {
namespace {

constexpr int LastTransferWidth = 77;
constexpr int TotalWidth = 93;
constexpr int TotalCaptionWidth = 22;
constexpr int LinkStateWidth = 86;

QLabel* SunkenLabel(const QString& text, Qt::Alignment alignment, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(alignment | Qt::AlignVCenter);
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
    txLayout->addWidget(label1_);
    layout->addWidget(txStr_, 1);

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
}

void StatusPanelWidget::SetTxStr(std::string_view text) {
    // The message's STX and ETX are control characters: named, as no font is needed for that.
    QString shown = QString::fromUtf8(text);
    shown.replace(QChar(0x02), QStringLiteral("<STX>"))
        .replace(QChar(0x03), QStringLiteral("<ETX>"));
    txStr_->setText(shown);
}

void StatusPanelWidget::SetTxTotal(std::string_view text) {
    txTot_->setText(QString::fromUtf8(text));
}

void StatusPanelWidget::SetRxTotal(std::string_view text) {
    rxTot_->setText(QString::fromUtf8(text));
}

void StatusPanelWidget::SetFrameRate(std::string_view text) {
    label1_->setText(QString::fromUtf8(text));
}

void StatusPanelWidget::SetLinkState(std::string_view text) {
    linkState_->setText(QString::fromUtf8(text));
}

}  // namespace wavetrak
