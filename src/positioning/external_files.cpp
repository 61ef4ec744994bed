#include "positioning/external_files.h"

#include "platform/device.h"
#include "platform/dialog.h"
#include "positioning/external_positions.h"

namespace kuv {

FileOpening OpenExternalFile() { return FileOpening::CANCELLED; }

void LoadExternalFile() { gExternalFile.handle.Close(); }

bool OpenAsciiFile() {
  const auto path = platform::ChooseFileToOpen({.caption = "Open",
                                                .filterLabel = "ASCII Files (*.ASC,*.TXT,*.DAT,*.XYZ)",
                                                .extensions = {"ASC", "TXT", "DAT", "XYZ"},
                                                .directory = platform::StoragePath("My Documents")});
  if (path) gExternalFile.handle = platform::File::OpenToRead(*path);
  return gExternalFile.handle.IsOpen();
}

void LoadAsciiFile() {
  gExternalPositions.positions.clear();
  gExternalFile.handle.Close();
}

}  // namespace kuv
