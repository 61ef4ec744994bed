/*
 * Fills in the VKJQ's steps: a handshake as link check, a polled and a wheel reader, the redraw,
 * and the end of a nulling run.
 */
#include "acquisition/jq/module.h"

#include "acquisition/handshake.h"
#include "acquisition/jq/frame.h"
#include "acquisition/jq/handler.h"
#include "acquisition/jq/reader.h"
#include "acquisition/nulling.h"

namespace kuv {
namespace {

bool ShakeHands() { return SendInstrumentCommand(gInstrumentLink.gainCode, kNormalMode); }

void ReplayJqLine() {
  // Records begin with the frame's own letter, so both 'T' and 'M' are readings.
  ReplayNulledLine("TM", [](std::string_view record, const NullOffsets& offsets) {
    return RowsOfJq(DecodeJqRecord(record, offsets)).profile;
  });
}

}  // namespace

InstrumentModule JqModule() {
  return {.checkLink = ShakeHands,
          .reader = JqPolledReaderThread,
          .wheelReader = JqWheelReaderThread,
          .replayLine = ReplayJqLine,
          .abandon = AbandonNulling};
}

}  // namespace kuv
