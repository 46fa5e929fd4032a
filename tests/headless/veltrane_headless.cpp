// Runs one whole comparison of two mechanism files through the recording
// window, as a user would at the real window: choose FIRST, choose SECOND,
// click Compare. Prints every message box and error window shown, the element,
// species, third-body and END counts the run kept, then the progress values,
// and leaves every file the run left in place.
//
// Usage: veltrane_headless FIRST SECOND [--unit J|C|K]
//          [--default | --skip | --custom T1 T2] [--tolerance TEXT] [--name N=FILE]...
//          [--snapshot VALUE FOLDER]
// --snapshot: when the bar is set to VALUE, every file of the working folder
// is copied into FOLDER (taken inside the working folder unless absolute),
// with stdout.txt, what the driver would have printed had the run ended
// there. Work files of a stage stay observable although the end of the run
// deletes them.
// Exit status 0 when the program behaved, whatever it told the user; non-zero
// only when the driver itself fails (bad arguments).

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "shell/engine.h"
#include "tests/support/stepped_window.h"
#include "tests/support/test_files.h"

namespace {

using veltrane::Option;
using veltrane::TextBox;

int Usage(const std::string& why) {
  std::cerr << "veltrane_headless: " << why << "\n"
            << "usage: veltrane_headless FIRST SECOND [--unit J|C|K] "
               "[--default | --skip | --custom T1 T2] [--tolerance TEXT] [--name N=FILE]... "
               "[--snapshot VALUE FOLDER]\n";
  return 2;
}

std::string OneLine(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\\n";
    } else if (text[i] == '\n') {
      out += "\\n";
    } else {
      out += text[i];
    }
  }
  return out;
}

// What the driver prints: every message box and error window shown, in
// order, the counts the run entry and the element and species comparison keep
// for the summary (texts in quotes: their leading blank is part of them), then
// the values the bar was set to.
void PrintShown(const veltrane::testing::RecordingWindow& window, const veltrane::ModPubVar& s,
                std::ostream& out) {
  for (const std::string& event : window.events()) {
    if (event.rfind("MESSAGE ", 0) == 0 || event == "ERROR WINDOW") {
      out << OneLine(event) << "\n";
    }
  }
  out << "COUNTS";
  const std::pair<const char*, const std::string*> texts[] = {
      {"ElementCount1", &s.ElementCount1},     {"ElementCount2", &s.ElementCount2},
      {"ElementsOnlyIn1", &s.ElementsOnlyIn1}, {"ElementsOnlyIn2", &s.ElementsOnlyIn2},
      {"SpeciesCount1", &s.SpeciesCount1},     {"SpeciesCount2", &s.SpeciesCount2},
      {"SpeciesOnlyIn1", &s.SpeciesOnlyIn1},   {"SpeciesOnlyIn2", &s.SpeciesOnlyIn2}};
  for (const auto& [name, text] : texts) out << " " << name << "=\"" << *text << "\"";
  out << " ThirdBodyCount1=" << s.ThirdBodyCount1 << " ThirdBodyCount2=" << s.ThirdBodyCount2
      << " EndLineCount=" << s.EndLineCount << "\n";
  out << "PROGRESS";
  for (int v : window.set_values()) out << " " << v;
  out << "\n";
}

std::string FullPath(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(path, ec);
  return ec ? path : full.lexically_normal().string();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 2) return Usage("two mechanism files are needed");
  veltrane::testing::SteppedWindow window;
  veltrane::testing::FixedClock clock;
  clock.Set(std::chrono::system_clock::now());
  veltrane::Engine engine(window, clock);

  const TextBox names[] = {TextBox::Text1, TextBox::Text2, TextBox::Text3,
                           TextBox::Text4, TextBox::Text5, TextBox::Text6};
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool has_value = i + 1 < args.size();
    if (a == "--unit" && has_value) {
      const std::string& u = args[++i];
      if (u == "J") {
        window.Select(Option::OptB1);
      } else if (u == "C") {
        window.Select(Option::OptB2);
      } else if (u == "K") {
        window.Select(Option::OptB6);
      } else {
        return Usage("unknown unit " + u);
      }
    } else if (a == "--default") {
      window.Select(Option::OptB4);
    } else if (a == "--skip") {
      window.Select(Option::OptB3);
    } else if (a == "--custom" && i + 2 < args.size()) {
      window.Select(Option::OptB5);
      window.Type(TextBox::T1txt, args[i + 1]);
      window.Type(TextBox::T2txt, args[i + 2]);
      i += 2;
    } else if (a == "--tolerance" && has_value) {
      window.Type(TextBox::percentage, args[++i]);
    } else if (a == "--name" && has_value) {
      const std::string& name_arg = args[++i];
      const std::size_t eq = name_arg.find('=');
      if (eq != 1 || name_arg[0] < '1' || name_arg[0] > '6') return Usage("bad --name " + name_arg);
      window.Type(names[name_arg[0] - '1'], name_arg.substr(2));
    } else if (a == "--snapshot" && i + 2 < args.size()) {
      const std::filesystem::path folder = std::filesystem::path(FullPath(args[1])).parent_path();
      const std::filesystem::path target(args[i + 2]);
      int value = 0;
      const std::string& text = args[i + 1];
      if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) {
        return Usage("bad --snapshot value " + text);
      }
      const std::filesystem::path into = target.is_absolute() ? target : folder / target;
      window.At(value, [&window, &engine, folder, into] {
        veltrane::testing::CopyFiles(folder, into);
        std::ofstream shown(into / "stdout.txt", std::ios::binary);
        PrintShown(window, engine.state(), shown);
      });
      i += 2;
    } else {
      return Usage("unknown argument " + a);
    }
  }

  engine.Form_Load();
  window.AnswerOpenDialogWith(FullPath(args[0]));
  window.AnswerOpenDialogWith(FullPath(args[1]));
  engine.FirstCmd_Click();
  engine.SecondCmd_Click();
  engine.RunCmd_Click();

  PrintShown(window, engine.state(), std::cout);
  return 0;
}
