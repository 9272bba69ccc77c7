/*
 * Asks which parts of the report to print, with two tick boxes backed by the settings. The
 * constructor loads the boxes, and done writes them back before the result is announced, so a
 * receiver of accepted can read the new choice from the settings. The dialog centres itself each
 * time it is shown.
 */
#include "TfrmPrintSetup.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace wavetrak {
namespace {

// A bold box with its text on the left.
QCheckBox* OptionBox(const QString& text, bool checked, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    QFont font = box->font();
    font.setBold(true);
    box->setFont(font);
    // Right-to-left layout is what puts the tick mark to the right of the text.
    box->setLayoutDirection(Qt::RightToLeft);
    box->setChecked(checked);
    return box;
}

}  // namespace

// CustomizeWindowHint turns off the default title bar buttons, leaving just the hints listed here.
// The dialog deletes itself on closing, so it must be created with new.
TfrmPrintSetup::TfrmPrintSetup(GlobalSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      settings_(settings) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Print Data Setup."));
    setFixedSize(ClientWidth, ClientHeight);

    auto* strip = new QFrame(this);
    strip->setFrameShape(QFrame::StyledPanel);
    printButton_ = new QPushButton(QStringLiteral("Print"), strip);
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), strip);
    // A fixed height keeps the button strip at its natural size; the stretches below take up the
    // spare room.
    strip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(6, 4, 6, 4);
    stripLayout->addWidget(printButton_);
    stripLayout->addWidget(cancelButton_);
    stripLayout->addStretch();

    scopeData_ = OptionBox(QStringLiteral("Scope Data"), settings.PrintScopeData, this);
    notes_ = OptionBox(QStringLiteral("Wavetrak Notes"), settings.PrintNotes, this);
    auto* boxes = new QHBoxLayout;
    boxes->addStretch();
    boxes->addWidget(scopeData_);
    boxes->addSpacing(24);
    boxes->addWidget(notes_);
    boxes->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(strip);
    layout->addStretch();
    layout->addLayout(boxes);
    layout->addStretch();

    printButton_->setDefault(true);
    connect(printButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

// Both accept and reject end here, so Cancel keeps changed ticks as well and merely stops the
// print.
void TfrmPrintSetup::done(int result) {
    settings_.PrintScopeData = scopeData_->isChecked();
    settings_.PrintNotes = notes_->isChecked();
    // Must come last: it emits accepted, whose receiver may read the two settings at once.
    QDialog::done(result);
}

void TfrmPrintSetup::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame includes the title bar, and move() places the frame's corner, so the window is
        // centred as a whole within the area that panels leave free.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    printButton_->setFocus();
}

}  // namespace wavetrak
