/*
 * Lets the operator choose a survey file or a text file of coordinates and loads its positions
 * into gExternalPositions. Each kind has two steps: opening leaves the handle in gExternalFile,
 * and loading moves it out again, so a load needs an opening of its own kind before it. Both loads
 * read the file once to learn how many positions to plan for and again to store them.
 */
#include "positioning/external_files.h"

#include <memory>
#include <new>

#include "core/text_file.h"
#include "datafile/record_reader.h"
#include "platform/device.h"
#include "platform/dialog.h"
#include "platform/power.h"
#include "positioning/external_plan.h"
#include "positioning/external_positions.h"

namespace kuv {
namespace {

using platform::File;

std::optional<std::filesystem::path> ChooseFile(const char* filterLabel, std::vector<std::string> extensions) {
  return platform::ChooseFileToOpen({.caption = "Open",
                                     .filterLabel = filterLabel,
                                     .extensions = std::move(extensions),
                                     .directory = platform::StoragePath("My Documents")});
}

std::string HeadOf(const File& file) {
  std::string head(kExternalHeadLength, '\0');
  // ReadAt gives the number of bytes it read, so a file shorter than the head yields a shorter
  // string, without padding.
  head.resize(file.ReadAt(0, head));
  return head;
}

NextRecord RecordsOf(const File& file, int recordLength) {
  // Copies of the returned function share this one reader and go on from the same place. A new
  // pass over the file needs a new call of RecordsOf.
  auto reader = std::make_shared<RecordReader>(file, recordLength, RecordReader::FORWARDS);
  return [reader] { return reader->Next(); };
}

NextBlock BlocksOf(const File& file) {
  auto blocks = std::make_shared<FileBlocks>(file);
  return [blocks] { return blocks->Next(); };
}

AsciiColumns AsciiColumnsInForce() {
  // The setting is an index into this string: 0 is a space, 1 a comma, 2 a tab and 3 a semicolon.
  // Any other number falls back to a space.
  constexpr std::string_view kDelimiters = " ,\t;";
  const int delimiter = gSettings.asciiDelimiter;
  return {.north = gSettings.asciiNorthColumn,
          .east = gSettings.asciiEastColumn,
          .delimiter = delimiter >= 0 && delimiter < std::ssize(kDelimiters) ? kDelimiters[delimiter] : ' ',
          .coordinates = AsciiCoordinates{gExternalFile.asciiCoordinateKind}};
}

void TellTooLittleMemory() {
  platform::ShowMessage("Not enough memory\r\nto display the positions", "INFORMATION", platform::Icon::INFORMATION);
}

using ReadPositions = std::function<void(int everyN, const std::function<bool(GroundPoint)>& store)>;

// The positions are read once their number is known, so that the memory for them is taken in one piece.
void LoadPositions(std::int64_t total, const ReadPositions& read) {
  // Cleared before anything can fail, so a load that ends early leaves no positions of the
  // previous file on show.
  gExternalPositions.positions = {};
  const std::optional<LoadPlan> plan = PlanLoad(total, platform::FreeMemory());
  if (!plan) return TellTooLittleMemory();
  platform::ShowMessage(PlanMessage(*plan), "INFORMATION", platform::Icon::INFORMATION);
  std::vector<GroundPoint> positions;
  try {
    // The plan rests on a reading of free memory, which does not promise one block of this size,
    // so the reservation can still fail.
    positions.reserve(plan->kept);
  } catch (const std::bad_alloc&) {
    return TellTooLittleMemory();
  }
  read(plan->everyN, [&positions, kept = plan->kept](GroundPoint place) {
    // Storing stops at the planned number, so the vector never outgrows its reservation. With 3 to
    // keep, the third place is stored and the answer is already false, which ends the reading.
    if (std::ssize(positions) < kept) positions.push_back(place);
    return std::ssize(positions) < kept;
  });
  gExternalPositions.positions = std::move(positions);
}

}  // namespace

FileOpening OpenExternalFile() {
  const auto path = ChooseFile("All Files (*.*)", {});
  if (!path) return FileOpening::CANCELLED;
  File file = File::OpenToRead(*path);
  gExternalFile.head = IdentifySurveyFile(HeadOf(file), gSettings.units);
  if (gExternalFile.head.kind == ExternalFileKind::UNSUPPORTED) return FileOpening::NOT_SUPPORTED;
  // Only a supported file hands its handle over. The head has been replaced by then, even for an
  // unsupported one.
  gExternalFile.handle = std::move(file);
  return FileOpening::READY;
}

void LoadExternalFile() {
  const File file = std::move(gExternalFile.handle);
  const SurveyFileHead& head = gExternalFile.head;
  // Finding the reading, counting and storing each start from the first record with a reader of
  // their own.
  const std::optional<SurveyReading> reading = FindSurveyReading(head, RecordsOf(file, head.recordLength));
  const std::int64_t total = reading ? CountSurveyPositions(*reading, RecordsOf(file, head.recordLength)) : 0;
  LoadPositions(total, [&](int everyN, const std::function<bool(GroundPoint)>& store) {
    // Without a reading the total is 0, and this test keeps the empty optional from being
    // dereferenced.
    if (reading) ForEachSurveyPosition(*reading, everyN, gSettings.units, RecordsOf(file, head.recordLength), store);
  });
}

bool OpenAsciiFile() {
  const auto path = ChooseFile("ASCII Files (*.ASC,*.TXT,*.DAT,*.XYZ)", {"ASC", "TXT", "DAT", "XYZ"});
  if (path) gExternalFile.handle = File::OpenToRead(*path);
  return gExternalFile.handle.IsOpen();
}

void LoadAsciiFile() {
  const File file = std::move(gExternalFile.handle);
  const AsciiColumns columns = AsciiColumnsInForce();
  // Counts lines, not places, so the total is an upper bound: 1000 lines of which 10 hold no place
  // are planned as 1000, and at most 990 are stored.
  LoadPositions(CountAsciiLines(BlocksOf(file)), [&](int everyN, const std::function<bool(GroundPoint)>& store) {
    ForEachAsciiPosition(columns, everyN, gSettings.units, BlocksOf(file), store);
  });
}

}  // namespace kuv
