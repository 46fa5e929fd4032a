/*
 * Starts Qt, shows the main window and runs the event loop.
 */
#include <QApplication>

#include "shell/qt/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  veltrane::MainWindow window;
  window.show();
  return QApplication::exec();
}
