// What is fixed when a program is built. Every program holds the code of every model.
#pragma once

#include <string_view>

namespace kuv {

enum class InstrumentType {
  DOVEL = -5,  // four-sensor array
  WJK = -4,    // gradiometer
  JWX = -3,    // magnetometer
  JQ = -2,     // two-channel VKJQ
  JQVQ7 = -1,  // four-channel VKJQ-VQ7, and its Q5 variant
  ZJ = 0,      // from here on, the conductivity meters
  QZB = 1,
  QZDD = 2,
  QZ = 3,
  QJ3 = 4,
  TYPE5 = 5,
  RIMZJ = 6,
  QZVQ7 = 7,
};

enum class StorageKind { C_DRIVE, STORAGE, ROOT };

// The edition of the VKJQ-VQ7 that shows three channels.
inline constexpr int kKrvEdition = 3;

inline constexpr int DATA_RECORD_LENGTH = 27;
inline constexpr int DATA_RECORD_LENGTH_SHORT = 24;

struct BuildOptions {
  InstrumentType instrumentType = InstrumentType::QZVQ7;
  StorageKind storageKind = StorageKind::ROOT;
  std::string_view buildTag = "zq";
  bool q5Available = false;
  int jqVq7Edition = 0;

  // Switches for trying the logger at a desk. The start screen owns up to them.
  bool qzSimulator = false;
  bool gpsSimulator = false;
  bool fakeSatellites = false;
  bool wjkSimulator = false;

  int recordLength = DATA_RECORD_LENGTH;  // set by SetInstrumentDefaults
};

inline BuildOptions gBuildOptions;

template <typename... Types>
bool ModelIs(Types... types) {
  return ((gBuildOptions.instrumentType == types) || ...);
}

inline bool IsConductivityMeter() { return gBuildOptions.instrumentType >= InstrumentType::ZJ; }
inline bool IsJqFamily() { return ModelIs(InstrumentType::JQ, InstrumentType::JQVQ7); }
inline bool IsKrvEdition() { return ModelIs(InstrumentType::JQVQ7) && gBuildOptions.jqVq7Edition == kKrvEdition; }

}  // namespace kuv
