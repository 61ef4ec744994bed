// A sentence is recorded as an item: its text in as many records as it fills, and a trailer.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "plots/scaling.h"

namespace kuv {

using ItemWriter = bool (*)(std::string_view text, platform::Tick tick);

// While logging, writes gInstrumentFrame as the next item, and moves the station and the profile on.
// False when it was not recorded, and then nothing has been counted.
bool RecordSentence(ItemWriter write, int& itemCount, const ChannelRows& rows);

// Puts sentences together from records that come newest first. An item that has lost its beginning or its trailer,
// or is longer than any sentence, is dropped.
class ItemRebuilder {
 public:
  // The sentence, and the blanks that fill its last record, when this record is the first of an item.
  std::optional<std::string> Push(std::string_view record);

 private:
  std::optional<std::string> tail_;  // of the item whose trailer has been passed
};

// `rowsOf` gets each sentence of the line, the newest first, and gives nothing for a damaged one.
void ReplaySentences(const std::function<std::optional<ChannelRows>(std::string_view sentence)>& rowsOf);

}  // namespace kuv
