// Qt's own dialogs as the window shows them: the Open dialog's title, filters,
// preselected filter and folder, and what it answers; the message box's text,
// title, icon and single OK button.

#include "shell/qt/dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "common/messages.h"
#include "tests/qt/when_modal_shown.h"
#include "tests/support/test_files.h"

using veltrane::Icon;
using veltrane::OpenDialogRequest;
using veltrane::OpenDialogResult;
using veltrane::QtDialogs;
using veltrane::testing::WhenModalShown;

namespace {

// Builds the request for the first file's Open dialog, where filter_index 1 picks the first filter
// of the list (1-based, as the preselect test with index 2 shows). The folder is passed on
// unchanged, so any trailing slash the caller gives stays in the request.
OpenDialogRequest FirstFileRequest(const std::string& folder) {
  OpenDialogRequest request;
  request.title = std::string(veltrane::msg::kOpenTitle1);
  request.filter = std::string(veltrane::msg::kOpenFilter);
  request.filter_index = 1;
  request.initial_folder = folder;
  return request;
}

// What the test saw of an Open dialog while it was open.
struct SeenDialog {
  QString title;
  QString object_name;
  bool native = true;
  // The strings handed to the dialog, each a description followed by its matching pattern;
  // shown_filters below holds what the type combo displays, which the tests expect without that
  // trailing pattern.
  QStringList filters;
  QStringList shown_filters;
  QString selected_filter;
  QString folder;
  QStringList matched_by;  // the patterns the dialog's file list applies
};

// Reads the settings back from a live dialog while it is modal. The combo and the file model are
// looked up as children, so they are found only when the dialog is drawn by Qt itself; if either
// is absent its list stays empty and the comparisons fail instead of crashing.
SeenDialog Look(QFileDialog* dialog) {
  SeenDialog seen;
  seen.title = dialog->windowTitle();
  seen.object_name = dialog->objectName();
  seen.native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
  seen.filters = dialog->nameFilters();
  if (auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
    for (int i = 0; i < combo->count(); ++i) seen.shown_filters.append(combo->itemText(i));
  }
  seen.selected_filter = dialog->selectedNameFilter();
  // absolutePath() gives no trailing slash, which is why the comparison with the request's folder
  // appends one.
  seen.folder = dialog->directory().absolutePath();
  if (auto* model = dialog->findChild<QFileSystemModel*>()) seen.matched_by = model->nameFilters();
  return seen;
}

}  // namespace

class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each description|pattern pair becomes "description (pattern)": "Text (*.txt)|*.txt" gives
  // "Text (*.txt) (*.txt)". A description with nothing after its bar is dropped, and an empty
  // string gives an empty list.
  void NameFiltersKeepDescriptionsAndMatchByPattern_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("the program's list")
        << QString::fromLatin1(veltrane::msg::kOpenFilter.data())
        << QStringList{QStringLiteral("RXN Files (*.RXN) (*.rxn)"),
                       QStringLiteral("MECH Files (*.MECH) (*.mech)"),
                       QStringLiteral("All Files (*.*) (*)")};
    QTest::newRow("no closing bar") << QStringLiteral("Text (*.txt)|*.txt")
                                    << QStringList{QStringLiteral("Text (*.txt) (*.txt)")};
    QTest::newRow("dangling description")
        << QStringLiteral("Text|*.txt|Odd|") << QStringList{QStringLiteral("Text (*.txt)")};
    QTest::newRow("empty") << QString() << QStringList{};
  }
  void NameFiltersKeepDescriptionsAndMatchByPattern() {
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(veltrane::NameFilters(filter.toStdString()), expected);
  }

  void OpenDialogShowsItsSettingsAndAnswersTheChosenFile() {
    veltrane::testing::TempDir dir;
    const std::string chosen = dir.Write("first mechanism.rxn", "ELEMENTS\r\nEND\r\n");
    SeenDialog seen;
    // The handler must be armed before AskOpenFile, because that call blocks until the dialog
    // closes; the handler selects the file and accepts, which ends the modal loop.
    WhenModalShown<QFileDialog>([&](QFileDialog* dialog) {
      seen = Look(dialog);
      dialog->selectFile(QString::fromStdString(chosen));
      static_cast<QDialog*>(dialog)->accept();
    });
    QtDialogs dialogs;
    const OpenDialogResult answer = dialogs.AskOpenFile(nullptr, FirstFileRequest(dir.folder()));

    QCOMPARE(seen.title, QStringLiteral("Select the first file..."));
    QCOMPARE(seen.object_name, QStringLiteral("CMD"));
    QVERIFY(!seen.native);
    QCOMPARE(seen.filters.size(), 3);
    QCOMPARE(seen.shown_filters, (QStringList{QStringLiteral("RXN Files (*.RXN)"),
                                              QStringLiteral("MECH Files (*.MECH)"),
                                              QStringLiteral("All Files (*.*)")}));
    QCOMPARE(seen.selected_filter, seen.shown_filters.front());
    // The model matches by the selected filter's own pattern, in lower case, not by the upper-case
    // pattern in its description.
    QCOMPARE(seen.matched_by, QStringList{QStringLiteral("*.rxn")});
    QCOMPARE(seen.folder + u'/', QString::fromStdString(dir.folder()));
    QCOMPARE(answer.kind, OpenDialogResult::Kind::kChosen);
    QCOMPARE(answer.path, chosen);
  }

  // With filter_index 2 the second entry, "MECH Files (*.MECH)", is preselected and the list
  // matches "*.mech".
  void OpenDialogPreselectsTheRequestedFilter() {
    veltrane::testing::TempDir dir;
    OpenDialogRequest request = FirstFileRequest(dir.folder());
    request.filter_index = 2;
    SeenDialog seen;
    WhenModalShown<QFileDialog>([&](QFileDialog* dialog) {
      seen = Look(dialog);
      static_cast<QDialog*>(dialog)->reject();
    });
    QtDialogs dialogs;
    dialogs.AskOpenFile(nullptr, request);
    QCOMPARE(seen.selected_filter, QStringLiteral("MECH Files (*.MECH)"));
    QCOMPARE(seen.matched_by, QStringList{QStringLiteral("*.mech")});
  }

  // A rejected dialog gives kCancelled; a dialog closed as accepted but with no file gives
  // kFailed. Both leave the path empty.
  void CancelIsToldApartFromFailure() {
    veltrane::testing::TempDir dir;
    QtDialogs dialogs;

    WhenModalShown<QFileDialog>(
        [](QFileDialog* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    const OpenDialogResult cancelled = dialogs.AskOpenFile(nullptr, FirstFileRequest(dir.folder()));
    QCOMPARE(cancelled.kind, OpenDialogResult::Kind::kCancelled);
    QVERIFY(cancelled.path.empty());

    // Accepted, but with no file: nothing usable came back.
    WhenModalShown<QFileDialog>(
        [](QFileDialog* dialog) { static_cast<QDialog*>(dialog)->done(QDialog::Accepted); });
    const OpenDialogResult failed = dialogs.AskOpenFile(nullptr, FirstFileRequest(dir.folder()));
    QCOMPARE(failed.kind, OpenDialogResult::Kind::kFailed);
    QVERIFY(failed.path.empty());
  }

  // Icons are carried as ints and cast back in the test. kExclamation maps to
  // QMessageBox::Warning, while the other two icons keep their names.
  void MessageBoxShowsTextTitleIconAndOnlyOk_data() {
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("expected");
    QTest::newRow("critical") << static_cast<int>(Icon::kCritical)
                              << static_cast<int>(QMessageBox::Critical);
    QTest::newRow("exclamation") << static_cast<int>(Icon::kExclamation)
                                 << static_cast<int>(QMessageBox::Warning);
    QTest::newRow("information") << static_cast<int>(Icon::kInformation)
                                 << static_cast<int>(QMessageBox::Information);
  }
  // MessageText turns "\r\n" into "\n". The box shows plain text, so "<b>" stays literal instead
  // of being rendered bold.
  void MessageBoxShowsTextTitleIconAndOnlyOk() {
    QFETCH(int, icon);
    QFETCH(int, expected);
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    // -1 matches none of the expected icon values, so if the handler never runs the icon
    // comparison fails.
    int shown_icon = -1;
    QMessageBox::StandardButtons buttons;
    WhenModalShown<QMessageBox>([&](QMessageBox* box) {
      title = box->windowTitle();
      text = box->text();
      format = box->textFormat();
      shown_icon = static_cast<int>(box->icon());
      buttons = box->standardButtons();
      // Clicking OK closes the box, which lets ShowMessageBox return.
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QtDialogs dialogs;
    // Returns only once OK is clicked.
    dialogs.ShowMessageBox(nullptr,
                           veltrane::MessageText("An <b>unexpected</b> error.\r\nTry again."),
                           QStringLiteral("Error"), static_cast<Icon>(icon));
    QCOMPARE(title, QStringLiteral("Error"));
    QCOMPARE(text, QStringLiteral("An <b>unexpected</b> error.\nTry again."));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(shown_icon, expected);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  }
};

// Runs every private slot of DialogsTest through QTest::qExec, passing argc and argv through, and
// returns its result: zero when all tests pass.
int RunDialogsTest(int argc, char** argv) {
  DialogsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "dialogs_test.moc"
