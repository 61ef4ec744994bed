/*
 * The artwork is compiled into the program: every function returns a view of text that an include
 * places in its body as an expression, so nothing is read from disk at run time.
 */
#include "resources/pictures.h"

namespace kuv::resources {

std::string_view InstrumentPicture(bool portrait) {
  constexpr std::string_view kTall =
#include "pictures/instrument-tall.svg.inc"
      ;
  constexpr std::string_view kWide =
#include "pictures/instrument-wide.svg.inc"
      ;
  return portrait ? kTall : kWide;
}

std::string_view CompanyPicture() {
  return
#include "pictures/emblem.svg.inc"
      ;
}

std::string_view ProductPicture() {
  return
#include "pictures/word-mark.svg.inc"
      ;
}

std::string_view ProgramIcon() {
  return
#include "pictures/kuv.svg.inc"
      ;
}

}  // namespace kuv::resources
