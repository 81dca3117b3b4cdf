// The probes' end: the first time the event loop is about to wait with
// nothing left to do (no posted event, no window-system event, no timer due),
// the moment is printed on the steady clock ("idle <ns>") and every event loop
// ends. The toolkit's event loop runs on the default main context of the C
// library it is built on; that library is reached by name at run time.
#pragma once

#include <dlfcn.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>

inline void EndWhenIdle() {
  using Pending = int (*)(void*);
  const auto pending = reinterpret_cast<Pending>(dlsym(RTLD_DEFAULT, "g_main_context_pending"));
  if (!pending) {
    std::fprintf(stderr, "the event loop's main context cannot be asked whether it is idle\n");
    std::exit(3);
  }
  auto* dispatcher = QAbstractEventDispatcher::instance();
  auto* once = new QObject(dispatcher);
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, once, [once, pending] {
    if (pending(nullptr)) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("idle %lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
    QObject::disconnect(QAbstractEventDispatcher::instance(), nullptr, once, nullptr);
    once->deleteLater();
    QCoreApplication::exit(0);
  });
}
