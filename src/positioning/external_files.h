// Opening the file whose positions the map is to show beneath the track: another survey data file, or a text
// file of coordinates. The loaders fill gExternalPositions, and close the file.
//
// Nothing is read from either kind yet: opening a survey data file goes on as if the operator had cancelled, and
// a text file gives no position.
#pragma once

#include "platform/file.h"

namespace kuv {

struct ExternalFile {
  platform::File handle;        // the file chosen, until it is loaded
  int asciiCoordinateKind = 0;  // 0 latitude and longitude, 1 UTM metres, 2 UTM feet, 3 UTM US survey feet
};

inline ExternalFile gExternalFile;

enum class FileOpening { CANCELLED, NOT_SUPPORTED, READY };

FileOpening OpenExternalFile();
void LoadExternalFile();

// False when the operator cancelled.
bool OpenAsciiFile();
void LoadAsciiFile();

}  // namespace kuv
