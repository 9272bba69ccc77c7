#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QTimer>

#include "link/StatusPanel.h"

class QLabel;
class QLineEdit;
class QSpacerItem;

namespace wavetrak {

// Panel1 along the bottom of the main window: "Last Transfer." with the zero-height Edit1
// that keeps the keyboard focus when no scope window is open, TxStr with Label1 at its
// right end, then the byte counts behind a red "TX" and a lime "RX", and last the link's
// state ("connected", "disconnected", "no reply", "USB").
class StatusPanelWidget : public QFrame, public StatusPanel {
    Q_OBJECT
  public:
    static constexpr int PanelHeight = 19;
    // The last transfer and the byte counts are shown at most this often, and at the latest
    // this long after they were last shown while reports keep coming.
    static constexpr int TransferRefreshMs = 250;
    static constexpr int TransferLatestMs = 500;

    explicit StatusPanelWidget(QWidget* parent = nullptr);

    QLineEdit* Edit1() const { return edit1_; }
    QLabel* Label1() const { return label1_; }

    void SetTxStr(std::string_view text) override;
    void SetTxTotal(std::string_view text) override;
    void SetRxTotal(std::string_view text) override;
    void SetFrameRate(std::string_view text) override;
    void SetLinkState(std::string_view text) override;
    QLabel* LinkState() const { return linkState_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

  signals:
    // Bytes came from the instrument; the link's state field shows a new state (the link
    // reports only changes).
    void bytesReceived();
    void linkStateShown(const QString& state);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void PlaceTxStr();
    void ShowSoon();
    void ShowTransfers();
    qint64 SinceShownMs() const;
    static void SetIfChanged(QLabel* label, const QString& text);

    QLineEdit* edit1_;
    QLabel* txStr_;
    QSpacerItem* txStrSpace_;  // the layout's place for TxStr, which is set there by hand
    QLabel* label1_;
    QLabel* txTot_;
    QLabel* rxTot_;
    QLabel* linkState_;
    QTimer refresh_;
    QElapsedTimer shown_;  // since the transfer fields were last shown
    QString pendingTxStr_;
    QString pendingTxTotal_ = QStringLiteral("0");
    QString pendingRxTotal_ = QStringLiteral("0");
};

}  // namespace wavetrak
