#pragma once

#include <QString>
#include <QStringList>

#include "common/window_port.h"

class QWidget;

namespace veltrane {

// The two kinds of modal dialog the window asks the user through. Apart from
// the window, so that tests answer them without a person at the screen.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual OpenDialogResult AskOpenFile(QWidget* parent, const OpenDialogRequest& request) = 0;
  // Returns when the user has closed the box.
  virtual void ShowMessageBox(QWidget* parent, const QString& text, const QString& title,
                              Icon icon) = 0;
};

// Qt's own dialogs: a non-native file dialog, so that it behaves the same on
// every desktop, and a message box with an OK button.
class QtDialogs final : public Dialogs {
 public:
  OpenDialogResult AskOpenFile(QWidget* parent, const OpenDialogRequest& request) override;
  void ShowMessageBox(QWidget* parent, const QString& text, const QString& title,
                      Icon icon) override;
};

// Turns a filter list of the form "Description|pattern|Description|pattern|"
// into the file dialog's name filters, one per pair, in order. Each keeps its
// description for display and matches by its pattern; "*.*" becomes "*", since
// on Linux a name need not hold a dot and "All Files" must show every file.
QStringList NameFilters(const std::string& filter);

// The text of a message for display: line breaks CR LF become LF.
QString MessageText(const std::string& text);

}  // namespace veltrane
