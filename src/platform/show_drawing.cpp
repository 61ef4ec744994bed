#include "platform/show_drawing.h"

#include <atomic>

namespace kuv::platform {
namespace {

// Every reader asks for it before each wait for its port.
std::atomic<void (*)()> gStep = nullptr;

}  // namespace

void ShowDrawingNow() {
  if (void (*const step)() = gStep.load(std::memory_order_acquire)) step();
}

void InstallShowDrawing(void (*step)()) { gStep.store(step, std::memory_order_release); }

}  // namespace kuv::platform
