/*
 * Writes live sentences as items, and joins the items again for a redraw. The rebuilder meets an
 * item's trailer first and its first record last, so it puts each record's text in front of what
 * it holds.
 */
#include "acquisition/sentences/items.h"

#include <utility>

#include "acquisition/hand_over.h"
#include "acquisition/reading_steps.h"
#include "datafile/records.h"
#include "plots/line_replay.h"
#include "plots/profile.h"

namespace kuv {

bool RecordSentence(ItemWriter write, int& itemCount, const ChannelRows& rows) {
  if (!IsLogging()) return false;
  ++itemCount;  // the trailer carries the count with its own item
  if (!write(gInstrumentFrame.bytes, gInstrumentFrame.tick)) {
    --itemCount;
    return false;
  }
  AdvanceStation();
  DrawProfileStep(rows);
  return true;
}

std::optional<std::string> ItemRebuilder::Push(std::string_view record) {
  // Taking the text out first means that an item is dropped unless the last line below puts it
  // back.
  std::optional<std::string> text = std::exchange(tail_, std::nullopt);
  // An empty text, unlike none, says that a trailer has been passed and its records may follow.
  if (record.starts_with(REC_ITEM_TRAILER)) tail_.emplace();
  if (!text) return std::nullopt;

  text->insert(0, TextOf(record));
  if (record.starts_with(REC_READING) || record.starts_with(REC_MARKED_READING)) return text;
  // A text that has reached kLongestFrame may take no further record, so the item is given up.
  if (record.starts_with(REC_ITEM_CONTINUATION) && text->size() < kLongestFrame) tail_ = std::move(text);
  return std::nullopt;
}

void ReplaySentences(const std::function<std::optional<ChannelRows>(std::string_view sentence)>& rowsOf) {
  ItemRebuilder items;
  LineReplay::Walk([&](std::string_view record, LineReplay& replay) {
    const std::optional<std::string> sentence = items.Push(record);
    if (const auto rows = sentence ? rowsOf(*sentence) : std::nullopt) replay.AddReading(*rows);
  });
}

}  // namespace kuv
