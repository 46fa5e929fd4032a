// Opens the real window on a real X display (under xvfb-run), lets it draw and
// saves screenshots, taken from the display itself, into the build tree: each
// tab, the Open dialog, the window during a run of the two sample mechanisms,
// a box of that run and the window after it, a refusal's message box and the
// error window. Passes when the window appeared with
// its three tabs and the run's progress reached the screen while the run held the thread.

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "shell/qt/main_window.h"
#include "tests/qt/when_modal_shown.h"

namespace {

// The number of different colours in an image, up to a limit.
int ColourCount(const QImage& image, int limit) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 2) {
    for (int x = 0; x < image.width(); x += 2) {
      colours.insert(image.pixel(x, y));
      if (colours.size() >= limit) return limit;
    }
  }
  return static_cast<int>(colours.size());
}

// Whether some pixel of the area is the green of a tick.
bool HasTickGreen(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.green() > 90 && c.red() < 90 && c.blue() < 90) return true;
    }
  }
  return false;
}

// The window as the X display shows it.
QImage Screenshot(QWidget& window, const char* file) {
  const QPixmap shot = window.screen()->grabWindow(window.winId());
  const QString path = QStringLiteral(VELTRANE_SCREENSHOT_DIR "/") + QLatin1String(file);
  if (!shot.save(path)) qWarning("cannot save %s", qPrintable(path));
  return shot.toImage();
}

// Answers the next Open dialog with `path` once it shows, after a screenshot.
void ChooseInOpenDialog(const QString& path, const char* screenshot) {
  veltrane::testing::WhenModalShown<QFileDialog>([=](QFileDialog* dialog) {
    if (screenshot != nullptr) {
      QTest::qWait(300);
      Screenshot(*dialog, screenshot);
    }
    // As a user would: type the file's path into the name box and accept.
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
      name->setText(path);
    }
    static_cast<QDialog*>(dialog)->accept();
    if (dialog->isVisible()) dialog->hide();  // not accepted: the test fails on the label
  });
}

}  // namespace

class WindowScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void WindowAppearsAndShowsARun() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    veltrane::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    QVERIFY(tabs != nullptr);
    QCOMPARE(tabs->count(), 3);
    const QStringList titles = {QStringLiteral("General Settings"), QStringLiteral("Run Veltrane"),
                                QStringLiteral("About Veltrane")};
    const char* files[] = {"window_general_settings.png", "window_run.png", "window_about.png"};
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(tabs->tabText(i), titles[i]);
      tabs->setCurrentIndex(i);
      QTest::qWait(300);  // lets the window draw and the display catch up
      const QImage shot = Screenshot(window, files[i]);
      QVERIFY(!shot.isNull());
      // A drawn window has text and frames, not one flat colour.
      QVERIFY(ColourCount(shot, 8) >= 8);
    }

    // A run of the two samples, chosen through Qt's own Open dialog.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("sample1.mech"));
    const QString second = dir.filePath(QStringLiteral("sample2.mech"));
    QVERIFY(QFile::copy(QStringLiteral(VELTRANE_EXAMPLES "/sample1.mech"), first));
    QVERIFY(QFile::copy(QStringLiteral(VELTRANE_EXAMPLES "/sample2.mech"), second));
    tabs->setCurrentIndex(1);
    ChooseInOpenDialog(first, "open_dialog.png");
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("FirstCmd")), Qt::LeftButton);
    ChooseInOpenDialog(second, nullptr);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("SecondCmd")), Qt::LeftButton);
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("SecondLbl"))
                ->text()
                .startsWith(QStringLiteral("Loaded: ")));

    // Once the bar moves past the first step, the first tick must already be
    // on the display, though the run has not let the window paint by itself.
    auto* bar = window.findChild<QProgressBar*>(QStringLiteral("ProgBar"));
    auto* tick0 = window.findChild<QLabel*>(QStringLiteral("checkimg0"));
    const QRect tick_area(tick0->mapTo(&window, QPoint(0, 0)), tick0->size());
    bool tick_on_screen = false;
    bool grabbed = false;
    QObject::connect(bar, &QProgressBar::valueChanged, &window, [&](int value) {
      if (value != 20 || grabbed) return;
      grabbed = true;
      const QImage shot = Screenshot(window, "window_during_run.png");
      tick_on_screen = HasTickGreen(shot, tick_area);
    });
    // Every box the run shows is answered as a user would, after a screenshot.
    int run_boxes = 0;
    auto* run_box_timer = new QTimer(&window);
    QObject::connect(run_box_timer, &QTimer::timeout, &window, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      ++run_boxes;
      QTest::qWait(300);
      Screenshot(*box, "run_message.png");
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      if (box->isVisible()) box->hide();  // the click did not reach it
    });
    run_box_timer->start(10);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("RunCmd")), Qt::LeftButton);
    run_box_timer->stop();
    QVERIFY(grabbed);
    QVERIFY(tick_on_screen);
    QVERIFY(run_boxes > 0);
    QTest::qWait(300);
    QVERIFY(HasTickGreen(Screenshot(window, "window_after_run.png"), tick_area));
    // The run is over: the bar is gone and no work file is left.
    QVERIFY(!bar->isVisible());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("comcom.int"))));

    // A refused file: the message box, then the error window.
    const QString bad = dir.filePath(QStringLiteral("refused.mech"));
    {
      QFile file(bad);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("ELEMENTS\r\nEND\r\n");
    }
    ChooseInOpenDialog(bad, nullptr);
    QString box_title;
    veltrane::testing::WhenModalShown<QMessageBox>([&](QMessageBox* box) {
      QTest::qWait(300);
      Screenshot(*box, "refusal_message.png");
      box_title = box->windowTitle();
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("FirstCmd")), Qt::LeftButton);
    QCOMPARE(box_title, QStringLiteral("Error !"));
    auto* error = window.findChild<QDialog*>(QStringLiteral("errorfrm"));
    QVERIFY(QTest::qWaitForWindowExposed(error));
    QTest::qWait(300);
    QVERIFY(ColourCount(Screenshot(*error, "error_window.png"), 8) >= 8);
    QTest::mouseClick(error->findChild<QPushButton*>(QStringLiteral("ErrorCmd")), Qt::LeftButton);
    QVERIFY(!error->isVisible());
    window.close();
  }
};

QTEST_MAIN(WindowScreenshotTest)
#include "window_screenshot_test.moc"
