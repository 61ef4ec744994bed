/*
 * Redraws a recorded line: walks its records, decodes the readings with the caller's function and
 * adds them to the replay, stepping once per station.
 */
#include "acquisition/conductivity_replay.h"

#include "datafile/records.h"
#include "plots/line_replay.h"

namespace kuv {

void ReplayConductivityLine(const std::function<ChannelSlots(std::string_view record)>& decode,
                            const std::function<void(std::string_view record)>& onOffsets) {
  LineReplay::Walk([&](std::string_view record, LineReplay& replay) {
    const char kind = record.front();
    const bool firstOfStation = kind == REC_READING || kind == REC_READING_OF_T;
    if (kind == REC_OFFSETS && onOffsets) onOffsets(record);
    // Relies on the codes for a station's second to sixth readings being consecutive; other kinds,
    // offsets included, are not plotted.
    if (!firstOfStation && (kind < REC_STATION_READING_2 || kind > REC_STATION_READING_6)) return;

    const ChannelSlots slots = decode(record);
    replay.Add(ScaleConductivityToScreen(slots).profile, PlottedSlots(slots));
    // Backwards, a station's first reading is its last.
    if (firstOfStation) replay.Step();
  });
}

}  // namespace kuv
