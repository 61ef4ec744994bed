/*
 * Fills the instrument table for the Q5: a reader thread, and a redraw that passes plain and
 * marked reading records through the same decoder and scaling as live frames.
 */
#include "acquisition/q5/module.h"

#include "acquisition/q5/frame.h"
#include "acquisition/q5/handler.h"
#include "acquisition/q5/reader.h"
#include "datafile/records.h"
#include "plots/line_replay.h"

namespace kuv {
namespace {

void ReplayQ5Line() {
  LineReplay::Walk([](std::string_view record, LineReplay& replay) {
    if (record.front() != REC_READING && record.front() != REC_MARKED_READING) return;
    replay.AddReading(RowsOfQ5(DecodeQ5(record)).profile);
  });
}

}  // namespace

InstrumentModule Q5Module() { return {.reader = Q5ReaderThread, .replayLine = ReplayQ5Line}; }

}  // namespace kuv
