// The artwork, as SVG documents, so that it is sharp on every screen. The build takes it from pictures/.
#pragma once

#include <string_view>

namespace kuv::resources {

std::string_view InstrumentPicture(bool portrait);
std::string_view CompanyPicture();
std::string_view ProductPicture();
std::string_view ProgramIcon();

}  // namespace kuv::resources
