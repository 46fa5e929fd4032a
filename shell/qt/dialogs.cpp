/*
 * Converts the engine's filter strings and message text into Qt form and runs the two modal
 * dialogs behind the Dialogs interface. AskOpenFile builds a non-native file dialog from an
 * OpenDialogRequest and gives it the name filters that NameFilters derives. It then maps the
 * user's answer onto a cancelled, failed or chosen result. ShowMessageBox shows plain text with a
 * single OK button and returns once the box is closed.
 */
#include "shell/qt/dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

namespace veltrane {

QStringList NameFilters(const std::string& filter) {
  QStringList parts = QString::fromStdString(filter).split(u'|');
  // Every part is followed by "|", so the last piece of the split is empty.
  if (!parts.isEmpty() && parts.back().isEmpty()) parts.removeLast();
  QStringList filters;
  // Pieces are read two at a time, and a description left without a pattern is dropped. For
  // example, "Text|*.txt|All|*.*|" splits into five pieces and the empty last one is removed,
  // which yields "Text (*.txt)" and "All (*)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString pattern = parts[i + 1] == u"*.*" ? QStringLiteral("*") : parts[i + 1];
    filters.append(parts[i] + QStringLiteral(" (") + pattern + QLatin1Char(')'));
  }
  return filters;
}

QString MessageText(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

OpenDialogResult QtDialogs::AskOpenFile(QWidget* parent, const OpenDialogRequest& request) {
  QFileDialog dialog(parent, QString::fromStdString(request.title),
                     QString::fromStdString(request.initial_folder));
  dialog.setObjectName(QStringLiteral("CMD"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The list shows each description alone; the pattern in brackets after it
  // is what the dialog matches by.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  const QStringList filters = NameFilters(request.filter);
  dialog.setNameFilters(filters);
  if (!filters.isEmpty()) {
    // filter_index counts from 1. Zero, a negative value or one past the end falls back to the
    // first filter, so with two filters an index of 2 selects filters[1] and 5 selects filters[0].
    const qsizetype index = request.filter_index >= 1 && request.filter_index <= filters.size()
                                ? request.filter_index - 1
                                : 0;
    dialog.selectNameFilter(filters[index]);
  }
  if (dialog.exec() != QDialog::Accepted) return {OpenDialogResult::Kind::kCancelled, ""};
  const QStringList chosen = dialog.selectedFiles();
  // An accepted dialog that yields no single, non-empty path is reported as a failure, not as a
  // cancel.
  if (chosen.size() != 1 || chosen.front().isEmpty()) return {OpenDialogResult::Kind::kFailed, ""};
  // The path as the file system spells it, byte for byte.
  return {OpenDialogResult::Kind::kChosen, QFile::encodeName(chosen.front()).toStdString()};
}

void QtDialogs::ShowMessageBox(QWidget* parent, const QString& text, const QString& title,
                               Icon icon) {
  QMessageBox box(parent);
  box.setWindowTitle(title);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  // An Icon value outside these three cases leaves the box without an icon.
  switch (icon) {
    case Icon::kCritical:
      box.setIcon(QMessageBox::Critical);
      break;
    case Icon::kExclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case Icon::kInformation:
      box.setIcon(QMessageBox::Information);
      break;
  }
  box.setStandardButtons(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
}

}  // namespace veltrane
