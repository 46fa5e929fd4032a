/*
 * Filters input events for the whole application while a run holds the user-interface thread.
 * Close installs the filter once and sets closed_, and from then on eventFilter swallows every
 * event that IsInput accepts. Open drains what was queued under the closed gate before it clears
 * the flag and removes the filter. ModalPass clears closed_ for its own lifetime and restores it
 * on destruction.
 */
#include "shell/qt/input_gate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

namespace veltrane {

bool InputGate::IsInput(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    // A close request counts as input, so a title-bar close made during a run is dropped instead
    // of closing the window after the run.
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

void InputGate::Close() {
  if (!installed_) {
    QCoreApplication::instance()->installEventFilter(this);
    installed_ = true;
  }
  closed_ = true;
}

void InputGate::Open() {
  // Open on a gate that was never closed returns at once and leaves the filter state untouched.
  if (!closed_) return;
  // Draining while closed_ is still true is what makes the queued input pass through the filter
  // and be dropped; clearing the flag first would let that input act.
  Drain();
  closed_ = false;
  QCoreApplication::instance()->removeEventFilter(this);
  installed_ = false;
}

void InputGate::Drain() {
  // Fetches what the window system still holds and delivers all of it.
  QGuiApplication::sync();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
  if (closed_ && IsInput(event)) return true;
  return QObject::eventFilter(watched, event);
}

InputGate::ModalPass::ModalPass(InputGate& gate) : gate_(gate), was_closed_(gate.closed_) {
  if (!was_closed_) return;
  gate_.Drain();
  gate_.closed_ = false;
}

InputGate::ModalPass::~ModalPass() {
  if (was_closed_) gate_.closed_ = true;
}

}  // namespace veltrane
