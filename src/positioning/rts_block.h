// A total station sends blocks of labelled values. Each begins with '>', and holds the northing after "37=" and
// the easting after "38=", on lines of their own or together:
//
//   >5=1041\r\n37=5432109.870\r\n38=412345.670\r\n39=101.250\r\n      or      >37=5432109.87,38=412345.67\r\n
//
// Only the next '>' tells that a block is over, so its text comes out then; its position comes out at the end of
// the line that completes it, at most once. From that line on, each line end also gives the block as far as it
// has come, which is all there is of it when the station falls silent or the run stops before the next '>'.
// What comes before the first '>' belongs to no block and is dropped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "positioning/ground.h"

namespace kuv {

// A '>' has arrived. `previous` is the block that it ends, as the data file keeps it: without its CRs, each line
// feed a ',', and without the ',' of its last line feed.
struct RtsBlockBegins {
  std::optional<std::string> previous;
  friend bool operator==(const RtsBlockBegins&, const RtsBlockBegins&) = default;
};

// A line of a block that holds both values has ended.
struct RtsBlockLine {
  std::optional<GroundPoint> position;  // in the station's unit; only at the line that completes it
  std::string soFar;                    // the block as `previous` would give it if it ended here
  friend bool operator==(const RtsBlockLine&, const RtsBlockLine&) = default;
};

using RtsBlockEvent = std::variant<RtsBlockBegins, RtsBlockLine>;

class RtsBlockFramer {
 public:
  // A longer block keeps its beginning, and the rest of it is lost: no station's block is half as long.
  static constexpr std::size_t kLongestBlock = 281;

  std::optional<RtsBlockEvent> Push(std::uint8_t byte);

 private:
  // False when the block is full.
  bool Store(char character);

  std::string Kept() const;

  bool open_ = false;
  bool posted_ = false;
  bool endsInLineFeed_ = false;
  std::string text_;
};

}  // namespace kuv
