/*
 * The handlers call these steps to settle the trigger, write a record, beep, move the station on
 * and show the result. The steps share the latch and the station's reading index. A record must be
 * written before the station advances, because its lead byte comes from the index as it stands.
 */
#include "acquisition/reading_steps.h"

#include "acquisition/hand_over.h"
#include "core/numbers.h"
#include "core/status_panel.h"
#include "core/text.h"
#include "datafile/records.h"
#include "datafile/writers.h"
#include "platform/sound.h"

namespace kuv {
namespace {

bool WaitsForTrigger(bool averaging) { return gSettings.surveyMode == SurveyMode::MANUAL && !averaging; }

char LeadOfNextReading(char frameLead) {
  // Index 0 keeps the frame's own lead, index 1 gives REC_STATION_READING_2 and index 2 the
  // character after it.
  return gStation.readingIndex == 0 ? frameLead : static_cast<char>(REC_STATION_READING_2 + gStation.readingIndex - 1);
}

}  // namespace

bool LatchTrigger(bool marked, bool averaging) {
  Latch& latch = gTrigger.latch;
  if (!WaitsForTrigger(averaging)) {
    latch = Latch::RECORD;
  } else if (marked) {
    // Three marked frames after a release give RECORD, HELD, HELD, so one press records once.
    latch = latch == Latch::RELEASED ? Latch::RECORD : Latch::HELD;
  } else {
    latch = Latch::RELEASED;
  }
  // The latch moves outside logging too, so a press already held when logging starts records
  // nothing until it is released.
  return latch == Latch::RECORD && IsLogging();
}

bool WriteStationReading(std::string frame) {
  frame.front() = LeadOfNextReading(frame.front());
  return WriteReadingRecord(frame, gInstrumentFrame.tick);
}

void BeepForReading() {
  if (!gSettings.audio || ++gReadingDisplay.beepCount < gInstrumentLink.readingsPerSecond) return;
  gReadingDisplay.beepCount = 0;
  platform::Beep(platform::Sound::BEEP);
}

bool AdvanceStation() {
  const bool first = gStation.readingIndex == 0;
  // With three readings per station the index runs 0, 1, 2 and back to 0, and the station's value
  // changes only at that wrap.
  if (++gStation.readingIndex >= gLogging.readingsPerStation) {
    if (gStation.started) gStation.value += gSettings.stationIncrement;
    gStation.readingIndex = 0;
  }
  gStation.started = true;
  ShowStation();
  if (gLogging.readingsPerStation > 1) ShowField(gStatusPanel.stationReading, Format("%1d", gStation.readingIndex));
  return first;
}

bool MarkerIsShown(bool marked, bool averaging) { return marked && !(WaitsForTrigger(averaging) && IsLogging()); }

void ShowMarker(bool shown) { ShowField(gStatusPanel.marker, shown ? "M" : " ", gDrawingKit.fontBold); }

void ShowDipoleMode() {
  constexpr std::string_view kLetters = "VHB";
  ShowField(gStatusPanel.instrumentStatus, Format("Mode:%c", kLetters.at(Index(gSettings.dipoleMode))));
}

void ShowSampleCount(const platform::Rect& field, int count) {
  ShowField(field, Format("Sample %-3d of %-3d", count, gSettings.samplesPerReading));
}

}  // namespace kuv
