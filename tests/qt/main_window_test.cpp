// The real window driven through its widgets, as a user would: defaults,
// typing limits, option groups, choosing files and running a comparison with
// the dialogs answered by a test double, the error window, input made during a
// run, the links and quitting.

#include "shell/qt/main_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUrl>
#include <QWindow>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/messages.h"
#include "common/work_file_names.h"
#include "shell/about.h"
#include "shell/engine.h"
#include "tests/qt/scripted_dialogs.h"
#include "tests/qt/when_modal_shown.h"
#include "tests/support/recording_window.h"
#include "tests/support/test_files.h"

using veltrane::Icon;
using veltrane::MainWindow;
using veltrane::OpenDialogResult;
using veltrane::testing::FixedClock;
using veltrane::testing::RecordingWindow;
using veltrane::testing::ScriptedDialogs;
using veltrane::testing::TempDir;
using veltrane::testing::WhenModalShown;

namespace {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename T>
T* Find(QWidget& window, const QString& name) {
  auto* widget = window.findChild<T*>(name);
  if (widget == nullptr) qFatal("no control %s", qPrintable(name));
  return widget;
}

// The two sample mechanisms, copied into a fresh folder so a run leaves its
// files there and not in the source tree.
struct Samples {
  TempDir dir;
  std::string first;
  std::string second;
  Samples() {
    first =
        dir.Write("sample1.mech", veltrane::testing::ReadBytes(VELTRANE_EXAMPLES "/sample1.mech"));
    second =
        dir.Write("sample2.mech", veltrane::testing::ReadBytes(VELTRANE_EXAMPLES "/sample2.mech"));
  }
};

// A clock that also runs a piece of the test when the engine reads it, which
// it does once inside every accepted run, while the run holds the thread.
class HookClock final : public veltrane::Clock {
 public:
  std::chrono::system_clock::time_point Now() override {
    if (during_run_) during_run_();
    return {};
  }
  std::function<void()> during_run_;
};

// Records what the progress display of the real window does, from the widgets
// themselves: shown and hidden ticks, bar and patience caption, bar values, and
// the paints of the bar and the ticks.
class DisplayRecorder final : public QObject {
 public:
  explicit DisplayRecorder(QWidget& window) {
    auto* bar = Find<QProgressBar>(window, QStringLiteral("ProgBar"));
    Watch(bar, QStringLiteral("BAR"));
    connect(bar, &QProgressBar::valueChanged, this,
            [this](int value) { events.append(QStringLiteral("BAR %1").arg(value)); });
    Watch(Find<QLabel>(window, QStringLiteral("Patience")), QStringLiteral("PATIENCE"));
    for (int i = 0; i < 9; ++i) {
      Watch(Find<QLabel>(window, QStringLiteral("checkimg%1").arg(i)),
            QStringLiteral("TICK %1").arg(i));
    }
  }

  // The events without the paints and without what a reset or the end of a run
  // does beyond the engine's own calls (a bar going back to 0 as it hides, each
  // tick hiding on its own).
  QStringList Calls() const {
    QStringList calls;
    for (const QString& e : events) {
      if (e.endsWith(QStringLiteral(" PAINTED")) || e == QStringLiteral("BAR 0") ||
          (e.startsWith(QStringLiteral("TICK")) && e.endsWith(QStringLiteral(" HIDDEN")))) {
        continue;
      }
      calls.append(e);
    }
    return calls;
  }

  QStringList events;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QString name = names_.value(watched);
    if (event->type() == QEvent::Show) {
      events.append(name == QStringLiteral("PATIENCE") ? QStringLiteral("PATIENCE on")
                    : name == QStringLiteral("BAR")    ? QStringLiteral("BAR SHOWN")
                                                       : name);
    } else if (event->type() == QEvent::Hide) {
      events.append(name == QStringLiteral("PATIENCE") ? QStringLiteral("PATIENCE off")
                                                       : name + QStringLiteral(" HIDDEN"));
    } else if (event->type() == QEvent::Paint) {
      events.append(name + QStringLiteral(" PAINTED"));
    }
    return false;
  }

 private:
  void Watch(QWidget* widget, const QString& name) {
    names_.insert(widget, name);
    widget->installEventFilter(this);
  }
  QHash<QObject*, QString> names_;
};

// The engine's display calls and messages in a run of the same two files
// through the recording window, in the form DisplayRecorder::Calls gives.
struct EngineRun {
  QStringList calls;
  std::vector<veltrane::testing::ShownMessage> messages;
  std::string first_label;
  std::string second_label;
};

EngineRun RunThroughRecordingWindow(const std::string& first, const std::string& second) {
  RecordingWindow window;
  FixedClock clock;
  veltrane::Engine engine(window, clock);
  engine.Form_Load();
  window.AnswerOpenDialogWith(first);
  window.AnswerOpenDialogWith(second);
  engine.FirstCmd_Click();
  engine.SecondCmd_Click();
  const std::size_t start = window.events().size();
  engine.RunCmd_Click();
  EngineRun run;
  for (std::size_t i = start; i < window.events().size(); ++i) {
    const QString e = QString::fromStdString(window.events()[i]);
    if (e != QStringLiteral("TICKS HIDDEN") &&
        (e.startsWith(QStringLiteral("TICK")) || e.startsWith(QStringLiteral("BAR")) ||
         e.startsWith(QStringLiteral("PATIENCE")))) {
      run.calls.append(e);
    }
  }
  run.messages = window.messages();
  run.first_label = window.label(veltrane::Label::FirstLbl);
  run.second_label = window.label(veltrane::Label::SecondLbl);
  return run;
}

void PostClick(QWidget* widget) {
  const QPointF at = QRectF(widget->rect()).center();
  const QPointF global = widget->mapToGlobal(at);
  QCoreApplication::postEvent(
      widget, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier));
  QCoreApplication::postEvent(
      widget, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                              Qt::NoModifier));
}

void PostKey(QWidget* widget, Qt::Key key, const QString& text,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
  QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

}  // namespace

// Receives the links the window hands to the desktop.
class LinkCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void Open(const QUrl& url) { urls.append(url); }
};

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // One window on screen per test, its dialogs scripted.
  struct Fixture {
    ScriptedDialogs dialogs;
    HookClock clock;
    MainWindow window{dialogs, clock};
    Fixture() {
      window.show();
      if (!QTest::qWaitForWindowExposed(&window)) qFatal("the window was not exposed");
    }
    template <typename T>
    T* Get(const char* name) {
      return Find<T>(window, QString::fromLatin1(name));
    }
    void ShowTab(int index) {
      Get<QTabWidget>("SSTab1")->setCurrentIndex(index);
      QCoreApplication::processEvents();
    }
    void Click(const char* name) { QTest::mouseClick(Get<QWidget>(name), Qt::LeftButton); }
    // Chooses the two sample mechanisms with the two choose buttons.
    void ChooseBoth(const Samples& samples) {
      dialogs.AnswerWith(samples.first);
      dialogs.AnswerWith(samples.second);
      Click("FirstCmd");
      Click("SecondCmd");
    }
    QString Text(const char* name) {
      if (auto* label = window.findChild<QLabel*>(QString::fromLatin1(name))) return label->text();
      return Get<QLineEdit>(name)->text();
    }
  };

 private slots:
  void DefaultsAtStart() {
    Fixture f;
    QCOMPARE(f.window.objectName(), QStringLiteral("c2ffrm"));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Veltrane -- Version 2.20 -- September 2004"));
    auto* tabs = f.Get<QTabWidget>("SSTab1");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(0), QStringLiteral("General Settings"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Run Veltrane"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("About Veltrane"));

    const std::pair<const char*, bool> options[] = {{"OptB1", false}, {"OptB2", true},
                                                    {"OptB3", false}, {"OptB4", true},
                                                    {"OptB5", false}, {"OptB6", false}};
    for (const auto& [name, checked] : options) {
      QVERIFY2(f.Get<QRadioButton>(name)->isChecked() == checked, name);
    }
    QCOMPARE(f.Get<QRadioButton>("OptB2")->text(), QStringLiteral("cal/mol"));
    QCOMPARE(f.Get<QRadioButton>("OptB4")->text(),
             QStringLiteral("Default... T1 (K)=1000 and  T2 (K)=1500"));

    const std::pair<const char*, const char*> texts[] = {
        {"percentage", "2"},         {"T1txt", "1000"},
        {"T2txt", "1500"},           {"Text1", "elemspec.txt"},
        {"Text2", "plusm.txt"},      {"Text3", "reactions.txt"},
        {"Text4", "reactions2.txt"}, {"Text5", "common.txt"},
        {"Text6", "comreac.txt"},    {"FirstLbl", ""},
        {"SecondLbl", ""},           {"OutputLbl", ""}};
    for (const auto& [name, text] : texts) QCOMPARE(f.Text(name), QString::fromLatin1(text));
    for (const char* name : {"percentage", "T1txt", "T2txt"}) {
      QCOMPARE(f.Get<QLineEdit>(name)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }
    QCOMPARE(f.Get<QLabel>("Label1")->toolTip(),
             QStringLiteral("e.g. CH4+M<=>CH3+H+M, CH+CO(+M)<=>HCCO(+M)"));

    // The run tab: the nine captions only; no bar, no ticks, no patience caption.
    f.ShowTab(1);
    auto* bar = f.Get<QProgressBar>("ProgBar");
    QVERIFY(!bar->isVisible());
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 140);
    QVERIFY(!f.Get<QLabel>("Patience")->isVisible());
    for (int i = 0; i < 9; ++i) {
      QVERIFY(!Find<QLabel>(f.window, QStringLiteral("checkimg%1").arg(i))->isVisible());
      QVERIFY(Find<QLabel>(f.window, QStringLiteral("Status%1").arg(i))->isVisible());
    }
    QCOMPARE(f.Text("Status0"), QStringLiteral("Comparing elements and species"));
    QCOMPARE(f.Text("Status7"),
             QStringLiteral("Removing identical reactions, within the set tolerance (optional)"));
    QVERIFY(!f.Get<QWidget>("errorfrm")->isVisible());

    // The about tab, filled from the one header that holds its texts.
    f.ShowTab(2);
    QCOMPARE(f.Text("aboutxt0"),
             Q(veltrane::about::kVersionLine) + u'\n' + Q(veltrane::about::kPlatformLine));
    QVERIFY(f.Get<QLabel>("aboutxt0")->font().bold());
    QCOMPARE(f.Get<QLabel>("aboutxt0")->font().pointSize(), 12);
    QCOMPARE(f.Text("aboutxt4"), Q(veltrane::about::kWebAddress));
    QCOMPARE(f.Text("aboutxt3"),
             Q(veltrane::about::kMailAddress1) + u'\n' + Q(veltrane::about::kMailAddress2));
  }

  void AccessKeysReachTheButtons() {
    Fixture f;
    f.ShowTab(1);
    QApplication::setActiveWindow(&f.window);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // A button's access key clicks it after a short animation.
    QTest::keyClick(&f.window, Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(f.dialogs.requests().size(), 1u);
    QCOMPARE(f.dialogs.requests()[0].title, std::string(veltrane::msg::kOpenTitle1));
    QTest::keyClick(&f.window, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(f.dialogs.requests().size(), 2u);
    QCOMPARE(f.dialogs.requests()[1].title, std::string(veltrane::msg::kOpenTitle2));
    QTest::keyClick(&f.window, Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(f.dialogs.messages().size(), 1u);
    QCOMPARE(f.dialogs.messages()[0].text, Q(veltrane::msg::kNoFileChosen));
    QTest::keyClick(&f.window, Qt::Key_Q, Qt::AltModifier);
    QTRY_VERIFY(!f.window.isVisible());
  }

  void BoxesTakeNoMoreThanTheirLength_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("tolerance") << "percentage"
                               << "123"
                               << "12";
    QTest::newRow("T1") << "T1txt"
                        << "12345"
                        << "1234";
    QTest::newRow("T2") << "T2txt"
                        << "98765"
                        << "9876";
    QTest::newRow("report name") << "Text1"
                                 << "a-long-report-name.txt"
                                 << "a-long-report-name.txt";
  }
  void BoxesTakeNoMoreThanTheirLength() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Fixture f;
    auto* edit = Find<QLineEdit>(f.window, box);
    edit->clear();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), kept);
    // What the engine reads is what the box holds.
    const veltrane::TextBox which = box == u"percentage" ? veltrane::TextBox::percentage
                                    : box == u"T1txt"    ? veltrane::TextBox::T1txt
                                    : box == u"T2txt"    ? veltrane::TextBox::T2txt
                                                         : veltrane::TextBox::Text1;
    QCOMPARE(QString::fromStdString(f.window.GetText(which)), kept);
  }

  void OptionGroupsAreExclusive() {
    Fixture f;
    using veltrane::Option;
    auto selected = [&f] {
      QString s;
      for (Option o : {Option::OptB1, Option::OptB2, Option::OptB3, Option::OptB4, Option::OptB5,
                       Option::OptB6}) {
        s += f.window.IsOptionSelected(o) ? u'1' : u'0';
      }
      return s;
    };
    QCOMPARE(selected(), QStringLiteral("010100"));
    f.Click("OptB1");
    QCOMPARE(selected(), QStringLiteral("100100"));
    f.Click("OptB5");
    QCOMPARE(selected(), QStringLiteral("100010"));
    f.Click("OptB6");
    QCOMPARE(selected(), QStringLiteral("000011"));
    f.Click("OptB3");
    QCOMPARE(selected(), QStringLiteral("001001"));
    f.Click("OptB3");  // a second click leaves it selected
    QCOMPARE(selected(), QStringLiteral("001001"));
    // The temperature boxes stay editable whichever option is selected.
    QVERIFY(f.Get<QLineEdit>("T1txt")->isEnabled());
    QVERIFY(!f.Get<QLineEdit>("T1txt")->isReadOnly());
  }

  void OutputLabelShowsTwoLines() {
    Fixture f;
    f.window.SetLabel(veltrane::Label::OutputLbl,
                      "Output files copied in this directory:\r\n/home/a/");
    QCOMPARE(f.Text("OutputLbl"),
             QStringLiteral("Output files copied in this directory:\n/home/a/"));
  }

  void ChoiceAndRunThroughTheWindow() {
    Samples samples;
    const EngineRun expected = RunThroughRecordingWindow(samples.first, samples.second);

    Fixture f;
    f.ShowTab(1);
    DisplayRecorder recorder(f.window);
    f.ChooseBoth(samples);
    QCOMPARE(f.dialogs.requests().size(), 2u);
    const veltrane::OpenDialogRequest& request = f.dialogs.requests()[0];
    QCOMPARE(request.title, std::string(veltrane::msg::kOpenTitle1));
    QCOMPARE(request.filter, std::string(veltrane::msg::kOpenFilter));
    QCOMPARE(request.filter_index, 1);
    QString home = QDir::homePath();
    if (!home.endsWith(u'/')) home += u'/';
    QCOMPARE(QString::fromStdString(request.initial_folder), home);
    QVERIFY(f.Text("FirstLbl").startsWith(Q(veltrane::msg::kLoadedPrefix)));
    QVERIFY(f.Text("FirstLbl").endsWith(QStringLiteral("sample1.mech")));
    QCOMPARE(f.Text("FirstLbl"), QString::fromStdString(expected.first_label));
    QCOMPARE(f.Text("SecondLbl"), QString::fromStdString(expected.second_label));
    QVERIFY(recorder.events.isEmpty());

    // What the user sees at each message box of the run.
    QStringList bar_at_message;
    f.dialogs.OnMessage([&](const ScriptedDialogs::Message&) {
      auto* bar = f.Get<QProgressBar>("ProgBar");
      bar_at_message.append(bar->isVisible() ? QString::number(bar->value())
                                             : QStringLiteral("hidden"));
    });
    f.Click("RunCmd");

    // The display follows the engine's calls exactly, starting with the run
    // entry and the verbatim split.
    const QStringList calls = recorder.Calls();
    QCOMPARE(calls, expected.calls);
    QCOMPARE(calls.mid(0, 5),
             (QStringList{"PATIENCE on", "BAR SHOWN", "BAR 10", "TICK 0", "BAR 20"}));
    // Each tick and each new bar value is painted at once, before anything
    // else happens: the run gives the window no other chance to paint.
    for (qsizetype i = 0; i < recorder.events.size(); ++i) {
      const QString& e = recorder.events[i];
      const bool tick = e.size() == 6 && e.startsWith(QStringLiteral("TICK "));
      const bool value = e.startsWith(QStringLiteral("BAR ")) && e.mid(4).toInt() > 0;
      if (!tick && !value) continue;
      const QString painted = (tick ? e : QStringLiteral("BAR")) + QStringLiteral(" PAINTED");
      QVERIFY2(i + 1 < recorder.events.size() && recorder.events[i + 1] == painted, qPrintable(e));
    }
    for (int i = 0; i < 9; ++i) {
      const bool shown = expected.calls.contains(QStringLiteral("TICK %1").arg(i));
      QCOMPARE(Find<QLabel>(f.window, QStringLiteral("checkimg%1").arg(i))->isVisible(), shown);
    }

    // The messages of the run, as the engine gave them.
    QCOMPARE(f.dialogs.messages().size(), expected.messages.size());
    for (std::size_t i = 0; i < expected.messages.size(); ++i) {
      QCOMPARE(f.dialogs.messages()[i].text, veltrane::MessageText(expected.messages[i].text));
      QCOMPARE(f.dialogs.messages()[i].title, Q(expected.messages[i].title));
      QCOMPARE(f.dialogs.messages()[i].icon, expected.messages[i].icon);
    }
    QCOMPARE(bar_at_message.size(), static_cast<qsizetype>(expected.messages.size()));
    // The samples' counts agree: the run closes with its one box, the bar full
    // while it is open, and after it the bar and the caption are gone.
    QCOMPARE(f.dialogs.messages().size(), std::size_t{1});
    QCOMPARE(f.dialogs.messages()[0].title, QStringLiteral("Thanks !"));
    QVERIFY(f.dialogs.messages()[0].text.startsWith(QStringLiteral("COMPARISON SUCCESSFUL IN:")));
    QCOMPARE(bar_at_message, QStringList{QStringLiteral("140")});
    QVERIFY(!f.Get<QProgressBar>("ProgBar")->isVisible());
    QVERIFY(!f.Get<QLabel>("Patience")->isVisible());
    QVERIFY(f.Text("OutputLbl").startsWith(QStringLiteral("Output files copied in")));

    // The run leaves no work file behind it.
    QVERIFY(!samples.dir.Exists(std::string(veltrane::work_file::kComcom)));

    // A second run starts by taking away the ticks of the first.
    recorder.events.clear();
    f.Click("RunCmd");
    recorder.events.removeIf(
        [](const QString& e) { return e.endsWith(QStringLiteral("PAINTED")); });
    QVERIFY(!recorder.events.isEmpty());
    QCOMPARE(recorder.events.front(), QStringLiteral("TICK 0 HIDDEN"));
    auto ticks = [](const QStringList& events) {
      return events.filter(QRegularExpression(QStringLiteral("^TICK \\d$")));
    };
    QCOMPARE(ticks(recorder.Calls()), ticks(expected.calls));
  }

  void RefusedFileShowsTheMessageAndOneErrorWindow() {
    TempDir dir;
    const std::string bad =
        dir.Write("two-ends.mech", "ELEMENTS\r\nH\r\nEND\r\nSPECIES\r\nEND\r\n");
    Fixture f;
    f.ShowTab(1);
    f.dialogs.AnswerWith(bad);
    f.dialogs.AnswerWith(bad);
    f.Click("FirstCmd");
    QCOMPARE(f.dialogs.messages().size(), 1u);
    QCOMPARE(f.dialogs.messages()[0].text, Q(veltrane::msg::kRefusal1));
    QCOMPARE(f.dialogs.messages()[0].title, Q(veltrane::msg::kRefusalTitle1));
    QCOMPARE(f.dialogs.messages()[0].icon, Icon::kCritical);
    QCOMPARE(f.Text("FirstLbl"), QString());

    auto* error = f.Get<QDialog>("errorfrm");
    QVERIFY(QTest::qWaitForWindowExposed(error));
    QVERIFY(!error->isModal());
    QCOMPARE(error->windowTitle(), QStringLiteral("Error"));
    auto* text = Find<QLabel>(*error, QStringLiteral("errorlbl"));
    QCOMPARE(text->text(), Q(veltrane::msg::kErrorWindowText));
    QVERIFY(text->font().bold());
    QVERIFY(text->wordWrap());
    QVERIFY(!Find<QLabel>(*error, QStringLiteral("Image1"))->pixmap().isNull());
    // The window icon: a red disc with a white cross through its middle.
    const QImage icon = error->windowIcon().pixmap(32, 32).toImage();
    QVERIFY(!icon.isNull());
    const QColor middle = icon.pixelColor(icon.width() / 2, icon.height() / 2);
    const QColor disc = icon.pixelColor(icon.width() / 2, icon.height() / 6);
    QVERIFY(middle.red() > 230 && middle.green() > 230 && middle.blue() > 230);
    QVERIFY(disc.red() > 150 && disc.green() < 80 && disc.blue() < 80);
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);

    // A second refusal, while the window is open: its own message, the same window.
    f.Click("SecondCmd");
    QCOMPARE(f.dialogs.messages().size(), 2u);
    QCOMPARE(f.dialogs.messages()[1].text, Q(veltrane::msg::kRefusal2));
    QCOMPARE(f.dialogs.messages()[1].title, Q(veltrane::msg::kRefusalTitle2));
    QCOMPARE(f.window.findChildren<QDialog*>(QStringLiteral("errorfrm")).size(), 1);
    QVERIFY(error->isVisible());

    // The main window stays usable while the error window is open.
    f.Click("RunCmd");
    QCOMPARE(f.dialogs.messages().back().text, Q(veltrane::msg::kNoFileChosen));

    auto* exit = Find<QPushButton>(*error, QStringLiteral("ErrorCmd"));
    QCOMPARE(exit->text(), QStringLiteral("&Exit"));
    QTest::mouseClick(exit, Qt::LeftButton);
    QVERIFY(!error->isVisible());
    QVERIFY(f.window.isVisible());
  }

  void FailedRunShowsItsMessagesAndCleansUp() {
    Samples samples;
    Fixture f;
    f.ShowTab(1);
    f.ChooseBoth(samples);
    // The common list cannot be written: a folder stands at its name.
    std::filesystem::create_directory(samples.dir.PathOf("comcom.int"));
    QStringList bar_at_message;
    f.dialogs.OnMessage([&](const ScriptedDialogs::Message&) {
      bar_at_message.append(f.Get<QProgressBar>("ProgBar")->isVisible() ? "bar" : "no bar");
    });
    f.Click("RunCmd");

    QCOMPARE(f.dialogs.messages().size(), 2u);
    QCOMPARE(f.dialogs.messages()[0].title, Q(veltrane::msg::kFailureTitle));
    QVERIFY(f.dialogs.messages()[0].text.contains(QStringLiteral("comcom.int")));
    QCOMPARE(f.dialogs.messages()[1].title, Q(veltrane::msg::kAbortTitle));
    QCOMPARE(f.dialogs.messages()[1].text,
             Q(veltrane::msg::kAbortLine1) + u'\n' + Q(veltrane::msg::kAbortLine2));
    QCOMPARE(f.dialogs.messages()[1].icon, Icon::kCritical);
    QCOMPARE(bar_at_message, (QStringList{"bar", "no bar"}));
    QVERIFY(!f.Get<QProgressBar>("ProgBar")->isVisible());
    QVERIFY(f.Get<QLabel>("Patience")->isVisible());
    for (const std::string& name : samples.dir.Files()) {
      QVERIFY2(!name.ends_with(".int") || std::filesystem::is_directory(samples.dir.PathOf(name)),
               name.c_str());
    }
  }

  void MessageBoxDuringARunTakesTheUsersAnswer() {
    // With Qt's own message boxes: the boxes a run shows are answered by a
    // click, although the window takes no other input during the run.
    Samples samples;
    veltrane::QtDialogs real;
    ScriptedDialogs chooser;
    struct Mixed final : veltrane::Dialogs {
      Dialogs* open;
      Dialogs* boxes;
      OpenDialogResult AskOpenFile(QWidget* p, const veltrane::OpenDialogRequest& r) override {
        return open->AskOpenFile(p, r);
      }
      void ShowMessageBox(QWidget* p, const QString& t, const QString& ti, Icon i) override {
        boxes->ShowMessageBox(p, t, ti, i);
      }
    } dialogs;
    dialogs.open = &chooser;
    dialogs.boxes = &real;
    HookClock clock;
    MainWindow window(dialogs, clock);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Find<QTabWidget>(window, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    chooser.AnswerWith(samples.first);
    chooser.AnswerWith(samples.second);
    QTest::mouseClick(Find<QPushButton>(window, QStringLiteral("FirstCmd")), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(window, QStringLiteral("SecondCmd")), Qt::LeftButton);
    std::filesystem::create_directory(samples.dir.PathOf("comcom.int"));  // the run fails there

    QStringList answered;
    std::function<void(QMessageBox*)> answer = [&](QMessageBox* box) {
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      if (box->isVisible()) {
        box->hide();  // the click did not reach it
        answered.append(QStringLiteral("not answered"));
      } else {
        answered.append(box->windowTitle());
      }
      if (answered.size() < 2) WhenModalShown<QMessageBox>(answer);
    };
    WhenModalShown<QMessageBox>(answer);
    QTest::mouseClick(Find<QPushButton>(window, QStringLiteral("RunCmd")), Qt::LeftButton);
    QCOMPARE(answered,
             (QStringList{Q(veltrane::msg::kFailureTitle), Q(veltrane::msg::kAbortTitle)}));
  }

  void InputDuringARunIsDropped() {
    Samples samples;
    Fixture f;
    f.ShowTab(1);
    f.ChooseBoth(samples);
    auto* first = f.Get<QPushButton>("FirstCmd");
    auto* quit = f.Get<QPushButton>("quitcmd");
    auto* name = f.Get<QLineEdit>("Text1");

    // Between runs the same input acts: a key types, a click chooses.
    PostKey(name, Qt::Key_7, QStringLiteral("7"));
    PostClick(first);  // cancelled by the script: forgets the first mechanism
    QCoreApplication::processEvents();
    QCOMPARE(name->text(), QStringLiteral("elemspec.txt7"));
    QCOMPARE(f.dialogs.requests().size(), 3u);
    f.dialogs.AnswerWith(samples.first);
    f.Click("FirstCmd");
    QCOMPARE(f.dialogs.requests().size(), 4u);

    // During a run: a key, a click on a choose button, Alt+Q, a click on
    // Quit and a close request, all waiting while the run holds the thread.
    // The close request goes to the window's handle, as the title bar's close
    // button sends it; it would close the window if it came through.
    QWindow* handle = f.window.windowHandle();
    QVERIFY(handle != nullptr);
    f.clock.during_run_ = [&] {
      PostKey(name, Qt::Key_8, QStringLiteral("8"));
      PostClick(first);
      PostKey(&f.window, Qt::Key_Q, QString(), Qt::AltModifier);
      PostClick(quit);
      QCoreApplication::postEvent(handle, new QCloseEvent);
    };
    f.Click("RunCmd");
    f.clock.during_run_ = nullptr;
    QCoreApplication::processEvents();
    QTest::qWait(50);

    QCOMPARE(name->text(), QStringLiteral("elemspec.txt7"));
    QCOMPARE(f.dialogs.requests().size(), 4u);
    QVERIFY(f.window.isVisible());
    QVERIFY(samples.dir.Exists("tempo.velt"));
    QVERIFY(f.Text("FirstLbl").startsWith(Q(veltrane::msg::kLoadedPrefix)));

    // And the window takes input again after the run.
    PostKey(name, Qt::Key_9, QStringLiteral("9"));
    QCoreApplication::processEvents();
    QCOMPARE(name->text(), QStringLiteral("elemspec.txt79"));
  }

  void LinksGoToTheDesktop() {
    LinkCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "Open");
    Fixture f;
    f.ShowTab(2);
    f.Click("aboutxt4");
    f.Click("aboutxt3");
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QCOMPARE(catcher.urls.size(), 2);
    QCOMPARE(catcher.urls[0], QUrl(Q(veltrane::about::kWebAddress)));
    QCOMPARE(catcher.urls[1], QUrl(Q(veltrane::about::kMailLink)));
    QVERIFY(f.dialogs.messages().empty());
  }

  void QuitDeletesOnlyTheProgramsOwnFiles() {
    Samples samples;
    samples.dir.Write("notes.int", "my own notes\r\n");
    samples.dir.Write("keep.velt", "mine too\r\n");
    Fixture f;
    f.ShowTab(1);
    f.ChooseBoth(samples);
    f.Click("RunCmd");
    QVERIFY(samples.dir.Exists("tempo.velt"));
    // What the run left (no work file: the end of a run deletes them) stays,
    // but for the working copies.
    std::vector<std::string> kept;
    for (const std::string& name : samples.dir.Files()) {
      if (name != "tempo.velt" && name != "tempo2.velt") kept.push_back(name);
    }

    f.Click("quitcmd");
    QVERIFY(!f.window.isVisible());
    QCOMPARE(samples.dir.Files(), kept);
    QVERIFY(samples.dir.Exists("keep.velt"));
    QCOMPARE(samples.dir.Read("notes.int"), std::string("my own notes\r\n"));
  }

  void ClosingByTheTitleBarDeletesNothing() {
    Samples samples;
    Fixture f;
    f.ShowTab(1);
    f.ChooseBoth(samples);
    f.Click("RunCmd");
    const std::vector<std::string> before = samples.dir.Files();
    QVERIFY(f.window.close());
    QVERIFY(!f.window.isVisible());
    QCOMPARE(samples.dir.Files(), before);
  }
};

int RunMainWindowTest(int argc, char** argv) {
  MainWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
