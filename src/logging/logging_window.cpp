/*
 * Routes the messages of the logging window to their handlers through one table, kMessages. The
 * handlers of frames, GPS lines and total station data take no arguments. The wrappers therefore
 * drop the message unless a run is active, unpack its payload into a shared record such as
 * gInstrumentFrame, and only then call the handler, which finds its data there.
 */
#include "logging/logging_window.h"

#include "acquisition/conductivity/handler.h"
#include "acquisition/dovel/handler.h"
#include "acquisition/hand_over.h"
#include "acquisition/jq/handler.h"
#include "acquisition/jqvq7/handler.h"
#include "acquisition/jwx/handler.h"
#include "acquisition/q5/handler.h"
#include "acquisition/qzvq7/handler.h"
#include "acquisition/wjk/handler.h"
#include "core/run_state.h"
#include "core/status_panel.h"
#include "core/windows.h"
#include "logging/commands.h"
#include "logging/connection_watch.h"
#include "logging/keys.h"
#include "logging/layout.h"
#include "logging/panel_paint.h"
#include "logging/states.h"
#include "plots/plot_windows.h"
#include "positioning/gps_line.h"
#include "positioning/position_handler.h"
#include "positioning/sentence_check.h"
#include "positioning/total_station.h"

namespace kuv {
namespace {

using platform::Message;

// Puts the frame that travelled with the message into the shared record, and runs the handler.
template <void (*Handler)()>
void WithFrame(const Message& message) {
  // Tested before anything is written, so a frame that comes in while no run is active changes
  // neither the shared record nor the link's clock.
  if (!gLogging.loggingActive) return;
  // The cast throws std::bad_any_cast if the payload holds any other type, so whoever posts a
  // reading has to pack exactly an InstrumentFrame.
  gInstrumentFrame = std::any_cast<InstrumentFrame>(message.payload);
  // The reader may have waited long for this handler. That is no silence of the instrument's.
  gInstrumentLink.heardTick = platform::TickCount();
  Handler();
  ShowBatteryWhenDue();
}

// The same for a line of the GPS receiver.
template <void (*Handler)()>
void WithGpsLine(const Message& message) {
  if (!gLogging.loggingActive) return;
  // A reference into the payload, which lives no longer than the message; the text and the tick
  // are therefore stored in gGpsSentence before the handler runs.
  const auto& line = std::any_cast<const GpsLine&>(message.payload);
  gGpsSentence.text = line.text;
  gGpsSentence.tick = line.tick;
  Handler();
}

// And for a position of the total station.
void WithRtsPosition(const Message& message) {
  if (!gLogging.loggingActive) return;
  gRtsPosition = std::any_cast<RtsPosition>(message.payload);
  LoggingOnRtsPosition();
}

// And for its blocks.
void WithRtsBlock(const Message& message) {
  if (!gLogging.loggingActive) return;
  gRtsBlock = std::any_cast<const RtsBlock&>(message.payload);
  LoggingOnRtsBlock();
}

// Rows without a wrapper hand over directly, with no test of loggingActive here. Key presses share
// the handler of the commands.
constexpr platform::Route kMessages[] = {
    {platform::kCreate, LoggingOnCreate},
    {platform::kPaint, LoggingOnPaint},
    {platform::kTimer, LoggingOnTimer},
    {platform::kCommand, LoggingOnCommand},
    {platform::kKeyDown, LoggingOnCommand},
    {platform::kKeyUp, LoggingOnKeyUp},
    {UM_DATA_FILE_ERROR, LoggingOnDataFileError},
    {UM_JQVQ7_READING, WithFrame<LoggingOnJqVq7Reading>},
    {UM_JQ_READING, WithFrame<LoggingOnJqReading>},
    {UM_QZVQ7_READING, WithFrame<LoggingOnQzVq7Reading>},
    {UM_CONDUCTIVITY_READING, WithFrame<LoggingOnConductivityReading>},
    {UM_DOVEL_READING, WithFrame<LoggingOnDovelReading>},
    {UM_WJK_READING, WithFrame<LoggingOnWjkReading>},
    {UM_JWX_READING, WithFrame<LoggingOnJwxReading>},
    {UM_GPS_POSITION, LoggingOnGpsPosition},
    {UM_GPS_DOP, LoggingOnGpsDop},
    {UM_GPS_SENTENCE, WithGpsLine<LoggingOnGpsSentence>},
    {UM_RTS_POSITION, WithRtsPosition},
    {UM_RTS_BLOCK, WithRtsBlock},
    {UM_Q5_READING, WithFrame<LoggingOnQ5Reading>},
};

void LoggingWndProc(platform::Window window, const Message& message) { Dispatch(kMessages, window, message); }

}  // namespace

// The plot classes are registered only once the logging class has been; a failure of either gives
// false.
bool RegisterLoggingClasses() {
  return platform::RegisterWindowClass(kLoggingClass, platform::kLightGrey, LoggingWndProc) && RegisterPlotClasses();
}

}  // namespace kuv
