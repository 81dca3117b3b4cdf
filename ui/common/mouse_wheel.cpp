/*
 * Gives the wheel to one window at a time: a single application-wide event filter, made on first
 * use and kept for the run, swallows each wheel event aimed at a widget of the hooked window and
 * calls the handler with the pointer in window coordinates. The hook functions only fill or clear
 * the filter's window and handler.
 */
#include "ui/common/mouse_wheel.h"

#include <QApplication>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

namespace {

class WheelFilter : public QObject {
 public:
  QPointer<QWidget> window;
  WheelHandler handler;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel || !window || !handler) return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != window) return false;
    auto* we = static_cast<QWheelEvent*>(event);
    const int rotation = we->angleDelta().y() != 0 ? we->angleDelta().y() : we->angleDelta().x();
    // A turn of zero on both axes is still swallowed, with no call.
    if (rotation == 0) return true;
    const QPoint at = window->mapFromGlobal(we->globalPosition().toPoint());
    // The modifier flags are shifted down 16 bits so they share one int with the button bits.
    const int keys = static_cast<int>(we->buttons()) | static_cast<int>(we->modifiers() >> 16);
    handler(keys, rotation, at.x(), at.y());
    return true;
  }
};

WheelFilter& Filter() {
  static WheelFilter* filter = [] {
    auto* f = new WheelFilter;
    qApp->installEventFilter(f);
    return f;
  }();
  return *filter;
}

bool& HookActive() {
  static bool active = false;
  return active;
}

}  // namespace

void HookMouseWheel(QWidget* window, WheelHandler handler) {
  if (HookActive() || !qApp) return;
  WheelFilter& f = Filter();
  f.window = window;
  f.handler = std::move(handler);
  HookActive() = true;
}

void UnhookMouseWheel() {
  if (!qApp) return;
  WheelFilter& f = Filter();
  f.window = nullptr;
  f.handler = nullptr;
  HookActive() = false;
}

QWidget* WheelHookedWindow() { return HookActive() ? Filter().window.data() : nullptr; }
