/*
 * Writes one position as an item record, then shows the count, which after a failed write is the
 * old one.
 */
#include "positioning/position_items.h"

#include "core/run_state.h"
#include "datafile/writers.h"
#include "positioning/gps_fields.h"

namespace kuv {

void RecordPositionItem(std::string_view text, platform::Tick tick, char flag) {
  ++gGpsSentence.recordedCount;
  if (!WriteGpsItemRecords(text, tick, kGpsItem, flag)) --gGpsSentence.recordedCount;
  ShowSentenceCount();
}

}  // namespace kuv
