/*
 * Holds the one program-wide set of window hooks, made on first use.
 */
#include "ui/main/window_hooks.h"

WindowHooks& Hooks() {
  static WindowHooks hooks;
  return hooks;
}
