// One writer for each kind of record. The callers decide when to record, and keep the counters.
//
// Each returns whether its records are in the file. Telling the operator that they are not is not up to the
// caller, but a reading that was not written must not be counted or shown as recorded.
#pragma once

#include <string_view>

#include "core/corrections.h"
#include "datafile/records.h"

namespace kuv {

// The first 11 characters of a comment or an event.
bool WriteTextRecord(std::string_view text, RecordKind kind);

// "$F" and "$P", with which a run ends.
bool WriteClosingRecords(int positionCount);

bool WriteStationRecord();
bool WriteTimeRecord();
bool WriteLineHeaderRecords();
bool WriteOffsetRecords(const NullOffsets& current, const NullOffsets& previous);
bool WriteQzVq7OffsetRecords();

// The bytes of a reading, spaces, and the tick.
bool WriteReadingRecord(std::string_view bytes, platform::Tick tick);

// The flag is 'p' for a line that was taken as a position. An item from before the last Go is left out.
bool WriteGpsItemRecords(std::string_view text, platform::Tick tick, const ItemKinds& kinds, char flag);

bool WriteJwxItemRecords(std::string_view text, platform::Tick tick);
bool WriteWjkItemRecords(std::string_view text, platform::Tick tick);

}  // namespace kuv
