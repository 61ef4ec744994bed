// All that differs between the programs. The build compiles this file once for each, with its own constants.
#include "app/startup.h"
#include "core/build_options.h"

int main() {
  kuv::gBuildOptions = {.instrumentType = kuv::InstrumentType::KUV_INSTRUMENT_TYPE,
                        .q5Available = KUV_Q5_AVAILABLE != 0,
                        .jqVq7Edition = KUV_JQVQ7_EDITION,
                        .qzSimulator = KUV_QZ_SIMULATOR != 0,
                        .gpsSimulator = KUV_GPS_SIMULATOR != 0,
                        .fakeSatellites = KUV_FAKE_SATELLITES != 0,
                        .wjkSimulator = KUV_WJK_SIMULATOR != 0};
  return kuv::RunProgram();
}
