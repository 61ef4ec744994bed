/*
 * Gives the instrument's module its hooks: a preparation step, the port reader, the redraw of a
 * line and two ways to drop unfinished work. The redraw decodes recorded frames with calibration
 * factors that change as the walk goes back through the records.
 */
#include "acquisition/qzvq7/module.h"

#include "acquisition/conductivity_replay.h"
#include "acquisition/ports.h"
#include "acquisition/qzvq7/calibration.h"
#include "acquisition/qzvq7/frame.h"
#include "acquisition/qzvq7/handler.h"
#include "acquisition/qzvq7/reader.h"
#include "core/text.h"
#include "datafile/records.h"

namespace kuv {
namespace {

void SettleMarkerLine() { gInstrumentLink.markerOnInstrumentPort = MarkerComNumber() == InstrumentComNumber(); }

// Each calibration that the walk passes gives the factors of the readings before it.
void ReplayQzVq7Line() {
  // Both callbacks hold this one copy by reference, so a factor changed by the second applies to
  // the frames decoded after it.
  QzVq7Factors factors = FactorsInForce();
  ReplayConductivityLine([&factors](std::string_view record) { return DecodeQzVq7Record(record, factors).slots; },
                         [&factors](std::string_view record) {
                           // A '1' in the record's second byte gives index 0. A byte that names no
                           // factor changes nothing.
                           const int index = record[1] - '1';
                           if (index >= 0 && index < std::ssize(factors))
                             factors[index] = ParseFloat(record.substr(kPreviousFactorAt));
                         });
}

}  // namespace

InstrumentModule QzVq7Module() {
  return {.prepare = SettleMarkerLine,
          .reader = QzVq7ReaderThread,
          .replayLine = ReplayQzVq7Line,
          .dropAverage = DropQzVq7Average,
          .abandon = AbandonCalibration};
}

}  // namespace kuv
