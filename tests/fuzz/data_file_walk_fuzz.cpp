// The walks through a survey data file: forwards and backwards a block at a time, and the redraw of the current
// line's profile, which goes backwards from the end, for every instrument family.
#include <vector>

#include "acquisition/instrument.h"
#include "core/plot_setup.h"
#include "datafile/data_file.h"
#include "datafile/record_reader.h"
#include "fuzz/fuzz.h"

namespace kuv::fuzz {
namespace {

std::vector<std::string> RecordsOf(const platform::File& file, int length, RecordReader::Direction direction) {
  RecordReader reader(file, length, direction);
  std::vector<std::string> records;
  while (const auto record = reader.Next()) {
    Expect(std::ssize(*record) == length);
    records.emplace_back(*record);
  }
  return records;
}

}  // namespace

void FuzzOne(Input& input) {
  BecomeModel(input.ChoiceOf(InstrumentType::DOVEL, InstrumentType::QZVQ7));
  gBuildOptions.q5Available = input.Choice(2) == 1;
  if (gBuildOptions.q5Available) gSettings.jqVq7Model = JqVq7Model::Q5;
  DeriveSettings();
  SelectProfileRows();

  MemoryFile file(input.Rest());
  std::vector<std::string> forwards = RecordsOf(file.File(), gBuildOptions.recordLength, RecordReader::FORWARDS);
  const std::vector<std::string> backwards =
      RecordsOf(file.File(), gBuildOptions.recordLength, RecordReader::BACKWARDS);
  std::ranges::reverse(forwards);
  Expect(forwards == backwards);

  gDataFile.handle = std::move(file.File());
  RedrawLineProfile();
  gDataFile.handle.Close();
}

}  // namespace kuv::fuzz
