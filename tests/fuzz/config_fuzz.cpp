// The configuration file of every model, as the program reads it at its start. What it accepts must come back
// unchanged from a save: the next start deletes a file that it finds corrupt, and the calibration with it.
#include "core/config_file.h"
#include "core/text_file.h"
#include "fuzz/fuzz.h"

namespace kuv::fuzz {
namespace {

// False when the file is corrupt.
bool Load(std::string_view text) {
  MemoryFile file(text);
  TextFileReader lines(file.File());
  ReadConfigValues(lines);
  return !gSettings.corrupt;
}

}  // namespace

void FuzzOne(Input& input) {
  const InstrumentType model = input.ChoiceOf(InstrumentType::DOVEL, InstrumentType::QZVQ7);
  BecomeModel(model);
  if (!Load(input.Rest())) return;
  DeriveSettings();
  const std::string saved = WriteConfigValues();

  BecomeModel(model);
  Expect(Load(saved));
  Expect(WriteConfigValues() == saved);
}

}  // namespace kuv::fuzz
