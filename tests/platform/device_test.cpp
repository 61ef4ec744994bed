/*
 * Checks that parsing a device file goes on past bad lines and reports them by number.
 */
#include "platform/device.h"

#include <gmock/gmock.h>

#include <sstream>

namespace kuv::platform {
namespace {

TEST(Device, ABadLineGetsOneMessageAndLeavesTheDefault) {
  std::istringstream text(
      "[screen]\r\n; a note\nsize = 320x240\r\nsize=10x10\n[ports]\nCOM2=/dev/rfcomm0\nCOM19=/x\nCOM1\n");
  std::ostringstream complaints;
  const Device device = ParseDevice(text, "device.ini", complaints);
  EXPECT_EQ(device.screen, (Size{320, 240}));
  EXPECT_EQ(device.PortPath(1), "/dev/ttyUSB0");
  EXPECT_EQ(device.PortPath(2), "/dev/rfcomm0");
  EXPECT_THAT(complaints.str(), testing::MatchesRegex("kuv: device.ini:4: [^\n]*\nkuv: device.ini:7: [^\n]*\n"
                                                      "kuv: device.ini:8: [^\n]*\n"));
}

}  // namespace
}  // namespace kuv::platform
