// Opening the file whose positions the map is to show beneath the track: another survey data file, or a text
// file of coordinates. The loaders tell the operator how many positions the file holds and how many of them are
// kept, fill gExternalPositions, and close the file.
//
// A file that cannot be read gives no position. When memory runs out, the operator is told, nothing is loaded
// and the run goes on.
#pragma once

#include "platform/file.h"
#include "positioning/ascii_positions.h"
#include "positioning/survey_positions.h"

namespace kuv {

struct ExternalFile {
  platform::File handle;        // the file chosen, until it is loaded
  SurveyFileHead head;          // of the last survey data file opened
  int asciiCoordinateKind = 0;  // AsciiCoordinates of the next text file, for this program run only
};

inline ExternalFile gExternalFile;

enum class FileOpening { CANCELLED, NOT_SUPPORTED, READY };

FileOpening OpenExternalFile();
void LoadExternalFile();

// False when the operator cancelled.
bool OpenAsciiFile();
void LoadAsciiFile();

}  // namespace kuv
