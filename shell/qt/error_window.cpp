/*
 * Builds the fixed content of the refusal window: an arrow picture beside a bold, word-wrapped
 * message, with a centred Exit button below them. The dialog is modeless, so the main window stays
 * usable while it shows. The constructor connects nothing; whoever takes the button from
 * exit_button() decides what its click does.
 */
#include "shell/qt/error_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/messages.h"
#include "shell/qt/pictures.h"

namespace veltrane {

ErrorWindow::ErrorWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("errorfrm"));
  setWindowTitle(QStringLiteral("Error"));
  setWindowIcon(ErrorIcon());
  setModal(false);

  auto* arrow = new QLabel(this);
  arrow->setObjectName(QStringLiteral("Image1"));
  arrow->setPixmap(ArrowPicture());
  arrow->setAlignment(Qt::AlignCenter);

  auto* text = new QLabel(this);
  text->setObjectName(QStringLiteral("errorlbl"));
  text->setTextFormat(Qt::PlainText);
  text->setText(QString::fromUtf8(msg::kErrorWindowText.data(),
                                  static_cast<qsizetype>(msg::kErrorWindowText.size())));
  text->setWordWrap(true);
  QFont bold = text->font();
  bold.setBold(true);
  text->setFont(bold);
  // About forty average characters wide, so word wrap does not squeeze the message into a narrow
  // column.
  text->setMinimumWidth(text->fontMetrics().averageCharWidth() * 40);

  exit_button_ = new QPushButton(QStringLiteral("&Exit"), this);
  exit_button_->setObjectName(QStringLiteral("ErrorCmd"));
  exit_button_->setDefault(true);

  auto* row = new QHBoxLayout;
  row->addWidget(arrow, 0, Qt::AlignVCenter);
  row->addSpacing(8);
  row->addWidget(text, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(exit_button_);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addSpacing(6);
  layout->addLayout(buttons);
  // SetFixedSize makes the dialog exactly as large as its content asks, so the user cannot resize
  // it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace veltrane
