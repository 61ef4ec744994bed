#pragma once

namespace kuv {

// What a reader needs to know of the instrument and the setup: the magic record, "H", "G" and the model's own.
bool WriteFileHeaderRecords();

}  // namespace kuv
