/*
 * Builds the three-tab main window and implements the WindowPort through which the engine reads
 * settings and shows progress, messages and dialogs. Clicks go from Connect's lambdas to the
 * engine's handlers, and the engine calls back into the WindowPort methods here. Those methods
 * update their widgets and repaint them at once, because a run keeps the event loop busy. Only the
 * Compare click passes through RunComparison, which closes the InputGate around the run, and
 * ShowMessage opens the gate for each message box. Widgets are held in arrays indexed by the
 * Option, TextBox and Label values.
 */
#include "shell/qt/main_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <string_view>

#include "shell/about.h"
#include "shell/qt/error_window.h"
#include "shell/qt/link_label.h"
#include "shell/qt/pictures.h"

namespace veltrane {

namespace {

// Must match the nine slots of ticks_ and the number of captions; ShowStageTick rejects indexes
// outside 0 to kStepCount - 1.
constexpr int kStepCount = 9;

// The captions of the nine steps of a run, in order.
constexpr std::array<const char*, kStepCount> kStepCaptions = {
    "Comparing elements and species",
    "Comparing reactions: 1st step",
    "Generating new sets of reactions",
    "Comparing reactions: 2nd step",
    "Sorting out the different reactions",
    "Checking reactions written in opposing directions",
    "Listing reactions present in both mechanisms",
    "Removing identical reactions, within the set tolerance (optional)",
    "Copying final results to output files",
};

// Passes an explicit length, because a string_view need not end in a null character.
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Sets the object name that the engine and tests find the widget by, and returns the widget so
// that creating and naming it stay one expression.
template <typename W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Plain text format, so captions are shown literally and never read as rich text.
QLabel* PlainLabel(const QString& text, const char* name, QWidget* parent) {
  auto* label = Named(new QLabel(text, parent), name);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLineEdit* TextBoxWidget(const QString& text, const char* name, QWidget* parent) {
  auto* box = Named(new QLineEdit(text, parent), name);
  return box;
}

// A short box for a number of a few digits, its text centred.
QLineEdit* NumberBox(const QString& text, const char* name, int max_length, QWidget* parent) {
  // The width allows max_length digits plus two more, plus 16 pixels; for the four-digit
  // temperature boxes that is six digit widths plus 16.
  QLineEdit* box = TextBoxWidget(text, name, parent);
  box->setMaxLength(max_length);
  box->setAlignment(Qt::AlignCenter);
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0")) * (max_length + 2) +
                     16);
  return box;
}

// Keeps a widget's place in its layout while it is hidden, so that nothing
// moves when ticks, the bar or the patience caption come and go.
void KeepPlaceWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

QFrame* Rule(const char* name, QWidget* parent) {
  auto* line = Named(new QFrame(parent), name);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

QLabel* AboutText(const QString& text, const char* name, int point_size, bool bold,
                  QWidget* parent) {
  QLabel* label = PlainLabel(text, name, parent);
  QFont font = label->font();
  font.setPointSize(point_size);
  font.setBold(bold);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  return label;
}

}  // namespace

// own_clock_ and own_dialogs_ are declared before dialogs_ and engine_, so they are constructed
// before the references to them are bound.
MainWindow::MainWindow() : MainWindow(own_dialogs_, own_clock_) {}

MainWindow::MainWindow(Dialogs& dialogs, Clock& clock) : dialogs_(dialogs), engine_(*this, clock) {
  setObjectName(QStringLiteral("c2ffrm"));
  setWindowTitle(QStringLiteral("Veltrane -- Version 2.20 -- September 2004"));

  tabs_ = Named(new QTabWidget(this), "SSTab1");
  tabs_->addTab(BuildSettingsTab(), QStringLiteral("General Settings"));
  tabs_->addTab(BuildRunTab(), QStringLiteral("Run Veltrane"));
  tabs_->addTab(BuildAboutTab(), QStringLiteral("About Veltrane"));
  tabs_->setCurrentIndex(0);

  QLabel* notice = PlainLabel(Q(about::kFooterNotice), "Notice", this);
  quit_cmd_ = Named(new QPushButton(QStringLiteral("&Quit"), this), "quitcmd");
  auto* foot = new QHBoxLayout;
  foot->addWidget(notice, 1);
  foot->addWidget(quit_cmd_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_, 1);
  layout->addLayout(foot);

  // Parented to this window, so it is deleted with it; it must exist before Connect takes its exit
  // button.
  error_window_ = new ErrorWindow(this);

  Connect();
  // Form_Load runs only after every widget is built and every button is wired, so any WindowPort
  // call it makes finds its widget.
  engine_.Form_Load();
}

MainWindow::~MainWindow() = default;

QWidget* MainWindow::BuildSettingsTab() {
  auto* page = new QWidget;

  // Unit of activation energy.
  auto* unit_frame = Named(
      new QGroupBox(QStringLiteral("Unit of activation energy in both mechanisms"), page), "FRM1");
  // options_ is indexed by Option value, OptB1 at index 0 through OptB6 at index 5, although the
  // row shows cal/mol first.
  options_[1] = Named(new QRadioButton(QStringLiteral("cal/mol"), unit_frame), "OptB2");
  options_[0] = Named(new QRadioButton(QStringLiteral("J/mol"), unit_frame), "OptB1");
  options_[5] = Named(new QRadioButton(QStringLiteral("Kelvin"), unit_frame), "OptB6");
  // Each frame has its own group, so the three unit buttons exclude only each other and not the
  // three test buttons.
  auto* unit_group = new QButtonGroup(unit_frame);
  auto* unit_row = new QHBoxLayout(unit_frame);
  for (QRadioButton* option : {options_[1], options_[0], options_[5]}) {
    unit_group->addButton(option);
    unit_row->addWidget(option);
    unit_row->addSpacing(24);
  }
  unit_row->addStretch(1);
  options_[1]->setChecked(true);

  // Names of the report files.
  auto* names_frame =
      Named(new QGroupBox(QStringLiteral("Names of the output files"), page), "FRM2");
  auto* names_grid = new QGridLayout(names_frame);
  struct NameRow {
    const char* label_name;
    const char* caption;
    TextBox box;
    const char* box_name;
    const char* default_text;
  };
  // Rows appear in this order, which is not the TextBox order; each box is still stored at its own
  // TextBox index.
  const NameRow name_rows[] = {
      {"Label2", "List of the different elements + List of the different species", TextBox::Text1,
       "Text1", "elemspec.txt"},
      {"Label3", "List of unique reactions", TextBox::Text3, "Text3", "reactions.txt"},
      {"Label5", "List of reactions in common", TextBox::Text5, "Text5", "common.txt"},
      {"Label1", "List of third body and pressure-dependent reactions", TextBox::Text2, "Text2",
       "plusm.txt"},
  };
  int row = 0;
  for (const NameRow& r : name_rows) {
    QLabel* label = PlainLabel(QString::fromLatin1(r.caption), r.label_name, names_frame);
    QLineEdit* box = TextBoxWidget(QString::fromLatin1(r.default_text), r.box_name, names_frame);
    text_boxes_[static_cast<std::size_t>(r.box)] = box;
    names_grid->addWidget(label, row, 0);
    names_grid->addWidget(box, row, 1);
    ++row;
    if (r.box == TextBox::Text2) {
      label->setToolTip(QStringLiteral("e.g. CH4+M<=>CH3+H+M, CH+CO(+M)<=>HCCO(+M)"));
    }
  }
  QLabel* hint =
      PlainLabel(QStringLiteral("Default is *.txt -- Good choice is *.xls"), "Label8", names_frame);
  QPalette hint_palette = hint->palette();
  hint_palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
  hint->setPalette(hint_palette);
  // The hint spans both columns, beneath the last name row.
  names_grid->addWidget(hint, row, 0, 1, 2);
  names_grid->setColumnStretch(0, 1);

  // Testing for numerical differences.
  auto* test_frame =
      Named(new QGroupBox(QStringLiteral("Testing for numerical differences"), page), "Frame2");
  auto* test_grid = new QGridLayout(test_frame);
  const QString tolerance_hint = QStringLiteral("it takes your tolerance into account");
  QLabel* label4 = PlainLabel(
      QStringLiteral("List of the unique reactions + those with significant numerical differences"),
      "Label4", test_frame);
  label4->setToolTip(tolerance_hint);
  text_boxes_[static_cast<std::size_t>(TextBox::Text4)] =
      TextBoxWidget(QStringLiteral("reactions2.txt"), "Text4", test_frame);
  QLabel* label6 = PlainLabel(
      QStringLiteral("Reactions in common, but with different rate constant expressions"), "Label6",
      test_frame);
  label6->setToolTip(tolerance_hint);
  text_boxes_[static_cast<std::size_t>(TextBox::Text6)] =
      TextBoxWidget(QStringLiteral("comreac.txt"), "Text6", test_frame);
  QLabel* label7 = PlainLabel(QStringLiteral("Tolerance (%): "), "Label7", test_frame);
  text_boxes_[static_cast<std::size_t>(TextBox::percentage)] =
      NumberBox(QStringLiteral("2"), "percentage", 2, test_frame);

  options_[2] =
      Named(new QRadioButton(
                QStringLiteral("Skip the last step (tolerance = 0%) (see readme file for details)"),
                test_frame),
            "OptB3");
  options_[3] =
      Named(new QRadioButton(QStringLiteral("Default... T1 (K)=1000 and  T2 (K)=1500"), test_frame),
            "OptB4");
  options_[4] = Named(new QRadioButton(QStringLiteral("Customize..."), test_frame), "OptB5");
  auto* test_group = new QButtonGroup(test_frame);
  // OptB3 to OptB5 form the second exclusive group, and OptB4, the default temperatures, starts
  // checked.
  for (int i : {2, 3, 4}) test_group->addButton(options_[static_cast<std::size_t>(i)]);
  options_[3]->setChecked(true);
  // The T1 and T2 boxes take up to four characters and start at the default temperatures of 1000
  // and 1500.
  text_boxes_[static_cast<std::size_t>(TextBox::T1txt)] =
      NumberBox(QStringLiteral("1000"), "T1txt", 4, test_frame);
  text_boxes_[static_cast<std::size_t>(TextBox::T2txt)] =
      NumberBox(QStringLiteral("1500"), "T2txt", 4, test_frame);

  test_grid->addWidget(label4, 0, 0);
  test_grid->addWidget(text_boxes_[static_cast<std::size_t>(TextBox::Text4)], 0, 1);
  test_grid->addWidget(label6, 1, 0);
  test_grid->addWidget(text_boxes_[static_cast<std::size_t>(TextBox::Text6)], 1, 1);
  auto* tolerance_row = new QHBoxLayout;
  tolerance_row->addWidget(label7);
  tolerance_row->addWidget(text_boxes_[static_cast<std::size_t>(TextBox::percentage)]);
  tolerance_row->addStretch(1);
  test_grid->addLayout(tolerance_row, 2, 0, 1, 2);
  test_grid->addWidget(options_[2], 3, 0, 1, 2);
  test_grid->addWidget(options_[3], 4, 0, 1, 2);
  auto* custom_row = new QHBoxLayout;
  custom_row->addWidget(options_[4]);
  custom_row->addSpacing(16);
  custom_row->addWidget(PlainLabel(QStringLiteral("T1 (K) ="), "T1lbl", test_frame));
  custom_row->addWidget(text_boxes_[static_cast<std::size_t>(TextBox::T1txt)]);
  custom_row->addSpacing(16);
  custom_row->addWidget(PlainLabel(QStringLiteral("T2 (K) ="), "T2lbl", test_frame));
  custom_row->addWidget(text_boxes_[static_cast<std::size_t>(TextBox::T2txt)]);
  custom_row->addStretch(1);
  test_grid->addLayout(custom_row, 5, 0, 1, 2);
  test_grid->setColumnStretch(0, 1);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(unit_frame);
  layout->addWidget(names_frame);
  layout->addWidget(test_frame);
  layout->addStretch(1);
  return page;
}

QWidget* MainWindow::BuildRunTab() {
  auto* page = new QWidget;

  auto* main_frame = Named(new QGroupBox(page), "MainFrame");
  first_cmd_ =
      Named(new QPushButton(QStringLiteral("Choose &First Mechanism"), main_frame), "FirstCmd");
  second_cmd_ =
      Named(new QPushButton(QStringLiteral("Choose &Second Mechanism"), main_frame), "SecondCmd");
  run_cmd_ =
      Named(new QPushButton(QStringLiteral("&Compare the two Mechanisms"), main_frame), "RunCmd");
  // The labels start empty; the engine fills them through SetLabel.
  labels_[static_cast<std::size_t>(Label::FirstLbl)] = PlainLabel({}, "FirstLbl", main_frame);
  labels_[static_cast<std::size_t>(Label::SecondLbl)] = PlainLabel({}, "SecondLbl", main_frame);
  labels_[static_cast<std::size_t>(Label::OutputLbl)] = PlainLabel({}, "OutputLbl", main_frame);
  progress_ = Named(new QProgressBar(main_frame), "ProgBar");
  // The bar runs from 0 to 140, and SetProgressValue passes the engine's value through unchanged.
  progress_->setRange(0, 140);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  KeepPlaceWhenHidden(progress_);

  auto* main_grid = new QGridLayout(main_frame);
  main_grid->setHorizontalSpacing(16);
  main_grid->setVerticalSpacing(12);
  QPushButton* buttons[] = {first_cmd_, second_cmd_, run_cmd_};
  // Row i holds button i and labels_[i], so the rows follow the Label order: first mechanism,
  // second mechanism, output.
  for (int i = 0; i < 3; ++i) {
    buttons[i]->setMinimumHeight(32);
    main_grid->addWidget(buttons[i], i, 0);
    QLabel* label = labels_[static_cast<std::size_t>(i)];
    label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 48);
    main_grid->addWidget(label, i, 1);
  }
  // The bar stands on the spot of the output label; the label is empty while
  // the bar shows.
  main_grid->addWidget(progress_, 2, 1);
  main_grid->setColumnStretch(1, 1);

  auto* status_frame = Named(new QGroupBox(page), "StatusFrame");
  auto* status_grid = new QGridLayout(status_frame);
  status_grid->setVerticalSpacing(6);
  patience_ = PlainLabel(QStringLiteral("Be patient, Veltrane is..."), "Patience", status_frame);
  QFont patience_font = patience_->font();
  patience_font.setBold(true);
  patience_->setFont(patience_font);
  KeepPlaceWhenHidden(patience_);
  status_grid->addWidget(patience_, 0, 0, 1, 2);
  const QPixmap tick = TickPicture();
  // Tick i sits on row i + 1, beside caption i, because row 0 holds the patience caption.
  for (int i = 0; i < kStepCount; ++i) {
    const std::string tick_name = "checkimg" + std::to_string(i);
    const std::string caption_name = "Status" + std::to_string(i);
    QLabel* image = Named(new QLabel(status_frame), tick_name.c_str());
    image->setPixmap(tick);
    // Fixed to the picture's logical size, so a high-density pixmap does not enlarge the row.
    image->setFixedSize(tick.deviceIndependentSize().toSize());
    KeepPlaceWhenHidden(image);
    ticks_[static_cast<std::size_t>(i)] = image;
    status_grid->addWidget(image, i + 1, 0);
    status_grid->addWidget(
        PlainLabel(QString::fromLatin1(kStepCaptions[static_cast<std::size_t>(i)]),
                   caption_name.c_str(), status_frame),
        i + 1, 1);
  }
  status_grid->setColumnStretch(1, 1);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(main_frame);
  layout->addWidget(status_frame);
  layout->addStretch(1);
  return page;
}

QWidget* MainWindow::BuildAboutTab() {
  auto* page = new QWidget;
  auto* frame = Named(new QGroupBox(QStringLiteral("About Purvane"), page), "Frame1");
  const QString new_line = QStringLiteral("\n");

  QLabel* version = AboutText(Q(about::kVersionLine) + new_line + Q(about::kPlatformLine),
                              "aboutxt0", 12, true, frame);
  QLabel* contact_first = AboutText(Q(about::kContactFirstLine), "aboutxt1", 10, false, frame);
  QStringList further;
  // The further contact lines are joined with line breaks into a single label.
  for (std::string_view line : about::kContactFurtherLines) further.append(Q(line));
  QLabel* contact_further = AboutText(further.join(new_line), "aboutxt2", 10, false, frame);

  auto* web = Named(new LinkLabel(frame), "aboutxt4");
  web->setText(Q(about::kWebAddress));
  // The handlers capture this; the link labels are children of the window, so they cannot outlive
  // it.
  web->SetHandler([this] { engine_.aboutxt4_Click(); });
  auto* mail = Named(new LinkLabel(frame), "aboutxt3");
  mail->setText(Q(about::kMailAddress1) + new_line + Q(about::kMailAddress2));
  mail->SetHandler([this] { engine_.aboutxt3_Click(); });
  for (LinkLabel* link : {web, mail}) {
    QFont font = link->font();
    font.setPointSize(10);
    link->setFont(font);
    link->setAlignment(Qt::AlignCenter);
  }

  auto* frame_layout = new QVBoxLayout(frame);
  frame_layout->setSpacing(10);
  frame_layout->addWidget(version);
  frame_layout->addWidget(Rule("Line1_0", frame));
  frame_layout->addWidget(contact_first);
  frame_layout->addWidget(contact_further);
  // A link is as wide as its text, so only the text answers a click.
  frame_layout->addWidget(web, 0, Qt::AlignHCenter);
  frame_layout->addWidget(mail, 0, Qt::AlignHCenter);
  frame_layout->addWidget(Rule("Line1_1", frame));

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(frame);
  layout->addStretch(1);
  return page;
}

void MainWindow::Connect() {
  connect(first_cmd_, &QPushButton::clicked, this, [this] { engine_.FirstCmd_Click(); });
  connect(second_cmd_, &QPushButton::clicked, this, [this] { engine_.SecondCmd_Click(); });
  // Only Compare goes through RunComparison, so that the input gate closes around the run.
  connect(run_cmd_, &QPushButton::clicked, this, [this] { RunComparison(); });
  connect(quit_cmd_, &QPushButton::clicked, this, [this] { engine_.quitcmd_Click(); });
  connect(error_window_->exit_button(), &QPushButton::clicked, this,
          [this] { engine_.ErrorCmd_Click(); });
}

void MainWindow::RunComparison() {
  // Order matters: the gate closes before the engine's handler takes the thread, and Open drops
  // everything queued during the run before input flows again.
  gate_.Close();
  engine_.RunCmd_Click();
  gate_.Open();
}

void MainWindow::PaintNow(QWidget* widget) {
  // repaint paints at once, unlike update; a hidden widget is skipped because it has nothing to
  // show.
  if (widget->isVisible()) widget->repaint();
}

void MainWindow::PaintAreaNow(QWidget* widget) {
  // A hidden widget cannot paint itself, so its parent repaints the rectangle it occupies,
  // clearing what it showed there.
  QWidget* parent = widget->parentWidget();
  if (parent != nullptr && parent->isVisible()) parent->repaint(widget->geometry());
}

bool MainWindow::IsOptionSelected(Option option) const {
  // All six slots of options_ are filled by BuildSettingsTab, so every Option value finds a
  // button.
  return options_[static_cast<std::size_t>(option)]->isChecked();
}

std::string MainWindow::GetText(TextBox box) const {
  // toStdString yields UTF-8; all nine slots of text_boxes_ are filled while the settings tab is
  // built.
  return text_boxes_[static_cast<std::size_t>(box)]->text().toStdString();
}

void MainWindow::SetText(TextBox box, const std::string& text) {
  QLineEdit* edit = text_boxes_[static_cast<std::size_t>(box)];
  edit->setText(QString::fromStdString(text));
  PaintNow(edit);
}

void MainWindow::SetLabel(Label label, const std::string& caption) {
  QLabel* widget = labels_[static_cast<std::size_t>(label)];
  widget->setText(MessageText(caption));  // a caption's CR LF is one line break
  PaintNow(widget);
  // The bar shares the output label's grid cell, so it is repainted as well while it shows.
  if (progress_->isVisible()) PaintNow(progress_);
}

void MainWindow::SetPatienceVisible(bool visible) {
  patience_->setVisible(visible);
  PaintAreaNow(patience_);
}

void MainWindow::ShowStageTick(int index) {
  // Indexes outside 0 to 8 are ignored.
  if (index < 0 || index >= kStepCount) return;
  QLabel* tick = ticks_[static_cast<std::size_t>(index)];
  tick->show();
  PaintNow(tick);
}

void MainWindow::HideStageTicks() {
  // Each tick is hidden and its area repainted, so the cleared column shows even during a run.
  for (QLabel* tick : ticks_) {
    tick->hide();
    PaintAreaNow(tick);
  }
}

void MainWindow::ShowProgressBar() {
  progress_->show();
  // Each showing restarts the bar from zero.
  progress_->setValue(0);
  PaintNow(progress_);
}

void MainWindow::SetProgressValue(int value) {
  // QProgressBar ignores a value outside 0 to 140 and leaves the bar where it was.
  progress_->setValue(value);
  PaintNow(progress_);
}

void MainWindow::HideProgressBar() {
  progress_->setValue(0);
  progress_->hide();
  PaintAreaNow(progress_);
}

void MainWindow::ShowMessage(const std::string& text, const std::string& title, Icon icon) {
  // A box shown during a run takes the user's answer; input made before it
  // appeared is dropped first.
  InputGate::ModalPass pass(gate_);
  // ShowMessageBox returns only when the box is closed, so the pass covers the box's whole life
  // and then closes the gate again if it was closed.
  dialogs_.ShowMessageBox(this, MessageText(text), QString::fromStdString(title), icon);
}

OpenDialogResult MainWindow::ShowOpenDialog(const OpenDialogRequest& request) {
  return dialogs_.AskOpenFile(this, request);
}

void MainWindow::ShowErrorWindow() {
  // raise and activateWindow bring an already open error window to the front instead of leaving it
  // behind the main window.
  error_window_->show();
  error_window_->raise();
  error_window_->activateWindow();
}

void MainWindow::CloseErrorWindow() { error_window_->close(); }

void MainWindow::OpenLink(const std::string& target) {
  // Whether a program opened the target is not reported.
  QDesktopServices::openUrl(QUrl(QString::fromStdString(target)));
}

void MainWindow::EndProgram() {
  // The program ends when its last window closes.
  error_window_->close();
  close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the window, by Quit or by its title bar, ends the program; the
  // error window goes with it. Closing by the title bar deletes nothing.
  error_window_->close();
  event->accept();
}

}  // namespace veltrane
