// Runs every window test class of this binary in one application.

#include <QApplication>

int RunDialogsTest(int argc, char** argv);
int RunMainWindowTest(int argc, char** argv);

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int status = 0;
  status |= RunDialogsTest(argc, argv);
  status |= RunMainWindowTest(argc, argv);
  return status;
}
