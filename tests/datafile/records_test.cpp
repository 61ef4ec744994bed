/*
 * Checks the fixed-length records of a data file from both sides: how texts and items are laid out
 * in them, and how a reader steps through them. The later tests work on real files in the scratch
 * folder, through the global gDataFile or a RecordReader.
 */
#include "datafile/records.h"

#include <fstream>

#include "core/run_state.h"
#include "datafile/data_file.h"
#include "datafile/record_reader.h"
#include "datafile/writers.h"
#include "support/fixtures.h"

namespace kuv {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

TEST(Records, AnItemTakesAsManyRecordsAsItFillsAndATrailer) {
  const ItemTrailer trailer = {12, 'p', 4321};
  EXPECT_THAT(
      ItemRecords(std::string(26, 'a'), kGpsItem, trailer, 27),
      ElementsAre("@aaaaaaaaaaaaaaaaaaaaaaaaa\n", "#a                        \n", "!000012p              4321\n"));
  // An empty item still takes one record.
  EXPECT_THAT(ItemRecords("", kRejectedGpsItem, trailer, 24),
              ElementsAre("?                      \n", "!000012p           4321\n"));
  // Of 27 bytes one is the mark and one the line feed, which leaves 25 for text. So 50 characters
  // fill exactly two records, and with the trailer that makes three.
  EXPECT_THAT(ItemRecords(std::string(50, 'a'), kSentenceItem, trailer, 27), SizeIs(3));
}

TEST(Records, AValueTooWideForItsFieldNeverMovesTheLineFeed) {
  // The text is 14 characters wide in a field of 12 and pushes the tick two places to the right,
  // so 1000055 loses its last two digits and the record keeps its length.
  EXPECT_EQ(StampedRecord("S1234567890.00", 12, 1000055, 27), "S1234567890.00       10000\n");
  EXPECT_EQ(PlainRecord(std::string(400, '9'), 24), std::string(23, '9') + '\n');
}

using DataFileTest = ModelTest;

TEST_F(DataFileTest, AnItemFromBeforeGoIsLeftOutAndATornRecordCutOff) {
  const auto path = scratch.Path() / "line7.a.QZW";
  ASSERT_TRUE(BeginDataFile(path, [] { return WriteTextRecord("fourteen chärs", REC_COMMENT); }));
  EXPECT_EQ(gDataFile.baseName, "line7");
  // Four stray bytes, as a write that was broken off would leave them. Reopening must cut them, or
  // later records would no longer start at multiples of the length.
  std::ofstream(path, std::ios::app) << "torn";
  ASSERT_TRUE(ReopenDataFile());
  // An item stamped 499 came before logging began and is dropped; one stamped exactly 500 is kept.
  gDataFile.loggingStartTick = 500;
  WriteGpsItemRecords("early", 499, kGpsItem, 'p');
  WriteGpsItemRecords("due", 500, kGpsItem, 'p');
  EXPECT_THAT(bench::ReadFile(path), testing::MatchesRegex("Cfourteen ch +[0-9]+\n@due +\n!000000p +500\n"));
}

TEST_F(DataFileTest, ReadersStepByLengthAcrossBlocksInBothDirections) {
  constexpr int kCount = 2500;
  std::vector<std::string> records;
  std::ofstream written(scratch.Path() / "file");
  // The text holds a line feed of its own, so a reader has to go by length and not look for line
  // ends.
  for (int i = 0; i < kCount; ++i) written << records.emplace_back(PlainRecord("T\n" + std::to_string(i), 27));
  // The cut record must be left out by both readers, and the backward one meets it first. The
  // flush is needed because the stream stays open while the file is read.
  written << "Tcut" << std::flush;

  const auto file = platform::File::OpenToRead(scratch.Path() / "file");
  RecordReader forwards(file, 27, RecordReader::FORWARDS);
  RecordReader backwards(file, 27, RecordReader::BACKWARDS);
  // Both readers take turns on one file, so neither may rely on where the other left off.
  for (int i = 0; i < kCount; ++i) {
    ASSERT_EQ(forwards.Next(), records[i]);
    ASSERT_EQ(backwards.Next(), records[kCount - 1 - i]);
  }
  EXPECT_EQ(forwards.Next(), std::nullopt);
  EXPECT_EQ(backwards.Next(), std::nullopt);
}

}  // namespace
}  // namespace kuv
