// Naming and beginning a survey data file. No existing file is ever written over.
#pragma once

#include <string>

namespace kuv {

// Month, day, hour and the first letter that gives a new file: 122114A. When every letter is taken, the whole
// path of the 'Z' file on the device, which the dialog then refuses if the operator keeps it.
std::string MakeDefaultDataFileName();

// Asks for a name and writes the header and the first line's header. False when the operator cancelled, or has
// been told that the file cannot be created.
bool CreateDataFile();

}  // namespace kuv
