/*
 * Binds the VKJQ-VQ7's handshake, readers, replay and clean-up into one InstrumentModule. The
 * reader is chosen when JqVq7Module is called, so gInstrumentLink.polled must be settled by then.
 */
#include "acquisition/jqvq7/module.h"

#include "acquisition/handshake.h"
#include "acquisition/jqvq7/frame.h"
#include "acquisition/jqvq7/handler.h"
#include "acquisition/jqvq7/normalization.h"
#include "acquisition/jqvq7/reader.h"
#include "acquisition/nulling.h"

namespace kuv {
namespace {

bool ShakeHands() { return SendInstrumentCommand(gInstrumentLink.gainCode, kNormalMode); }

void ReplayJqVq7Line() {
  const JqVq7Setup setup = JqVq7SetupInForce();
  ReplayNulledLine(kJqVq7FreeRunLetters, [&setup](std::string_view record, const NullOffsets& offsets) {
    return RowsOfJqVq7(DecodeJqVq7Record(record, offsets, setup)).profile;
  });
}

void EndRun() {
  AbandonNulling();
  // Without this, a run that ended with the position at 40 would leave the next one 58 samples to
  // take, and 40 old ones would count in its mean.
  RestartNormalization();
}

}  // namespace

InstrumentModule JqVq7Module() {
  return {.checkLink = ShakeHands,
          .reader = gInstrumentLink.polled ? JqVq7PolledReaderThread : JqVq7FreeRunReaderThread,
          .wheelReader = JqVq7WheelReaderThread,
          .firstPhase = InstrumentPhase::NORMALIZATION,
          .replayLine = ReplayJqVq7Line,
          .abandon = EndRun};
}

}  // namespace kuv
