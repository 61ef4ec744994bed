// For tests that call the logger's code in their own process.
#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "bench/bench_device.h"
#include "core/build_options.h"
#include "platform/application.h"
#include "platform/canvas.h"

namespace kuv {

// Puts a shared record back to how the program starts.
template <typename Record>
void Reset(Record& record) {
  std::destroy_at(&record);
  std::construct_at(&record);
}

// Gives this process the build and default settings of a model, on a 480 x 640 screen.
void BecomeModel(const BuildOptions& build);

// The VKQZ-VQ7's defaults, and empty storage.
class ModelTest : public testing::Test {
 protected:
  ModelTest();

  bench::ScratchFolder scratch;
};

// And an off-screen application, in which windows can be made.
class ScreenTest : public ModelTest {
 protected:
  // Creates and shows the logging window with its plots, for the model and settings in force.
  static void ShowLoggingWindow();

  static platform::Bitmap PixelsOf(const platform::Window& window);

  // The first and the last pixel row of `area` with anything but white in it; `last` < `first` where there is none.
  struct InkRows {
    int first = 0;
    int last = -1;
    int Height() const { return last - first + 1; }
  };
  static InkRows InkRowsIn(const platform::Canvas& canvas, const platform::Rect& area);

  platform::Application application;
};

}  // namespace kuv
