/*
 * Opens a terminal device for this process alone, puts it into raw mode, and answers small queries
 * on the open descriptor. OpenTerminal reads the present mode and claims the device before it
 * changes anything, so a port that another logger holds keeps its settings. A setting without a
 * value leaves its part of that mode as it was read. Nothing is remembered between calls.
 */
#include "platform/terminal.h"

#include <fcntl.h>
#include <linux/major.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>

#include <cerrno>

namespace kuv::platform {
namespace {

constexpr std::pair<int, speed_t> kSpeeds[] = {{300, B300},     {600, B600},      {1200, B1200},   {2400, B2400},
                                               {4800, B4800},   {9600, B9600},    {19200, B19200}, {38400, B38400},
                                               {57600, B57600}, {115200, B115200}};

void SetBits(tcflag_t& flags, tcflag_t mask, tcflag_t bits) { flags = (flags & ~mask) | bits; }

void Apply(termios& mode, const PortSettings& settings) {
  mode.c_iflag = settings.xonXoff ? IXON | IXOFF : 0;
  mode.c_oflag = 0;
  mode.c_lflag = 0;
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  // CLOCAL keeps a missing carrier from blocking the port or hanging it up, and CREAD turns the
  // receiver on. With CRTSCTS cleared, the driver leaves CTS and RTS to the program.
  SetBits(mode.c_cflag, CRTSCTS | CLOCAL | CREAD, CLOCAL | CREAD);
  // A rate that isn't in the table matches no row and leaves the speed as the port has it, just as
  // an empty one does.
  for (const auto& [baud, speed] : kSpeeds)
    if (settings.baud == baud) cfsetspeed(&mode, speed);
  if (settings.dataBits) SetBits(mode.c_cflag, CSIZE, settings.dataBits == 7 ? CS7 : CS8);
  if (settings.stopBits) SetBits(mode.c_cflag, CSTOPB, settings.stopBits == 2 ? CSTOPB : 0);
  if (settings.parity) {
    // CMSPAR is cleared too, because together with PARENB it would turn even and odd parity into
    // space and mark.
    SetBits(mode.c_cflag, PARENB | CMSPAR, settings.parity == Parity::NONE ? 0 : PARENB);
    SetBits(mode.c_cflag, PARODD, settings.parity == Parity::ODD ? PARODD : 0);
  }
}

void SetModemLine(int fd, int line, std::optional<bool> on) {
  if (on) ioctl(fd, *on ? TIOCMBIS : TIOCMBIC, &line);
}

bool IsPseudoTerminal(int fd) {
  struct stat status {};
  return fstat(fd, &status) == 0 && major(status.st_rdev) == UNIX98_PTY_SLAVE_MAJOR;
}

}  // namespace

Descriptor OpenTerminal(const std::string& path, const PortSettings& settings) {
  Descriptor terminal(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  const int fd = terminal.Get();
  termios mode{};
  if (!terminal || tcgetattr(fd, &mode) != 0) return Descriptor();
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    errno = EBUSY;
    return Descriptor();
  }
  // On a pseudo-terminal the mark would outlive a killed logger and lock out the next one.
  if (!IsPseudoTerminal(fd)) ioctl(fd, TIOCEXCL);

  Apply(mode, settings);
  tcsetattr(fd, TCSANOW, &mode);
  SetModemLine(fd, TIOCM_DTR, settings.dtr);
  SetModemLine(fd, TIOCM_RTS, settings.rts);
  return terminal;
}

void DropUnsentOutput(int fd) {
  int unsent = 0;
  if (ioctl(fd, TIOCOUTQ, &unsent) == 0 && unsent > 0) tcflush(fd, TCOFLUSH);
}

unsigned ReadModemLines(int fd) {
  int lines = 0;
  if (ioctl(fd, TIOCMGET, &lines) != 0) return 0;
  // With CTS and carrier up, for example, the result is 0x10 | 0x80 = 0x90.
  const auto bit = [lines](int line, unsigned status) { return (lines & line) != 0 ? status : 0; };
  return bit(TIOCM_CTS, kLineCts) | bit(TIOCM_DSR, kLineDsr) | bit(TIOCM_RNG, kLineRing) | bit(TIOCM_CAR, kLineCarrier);
}

}  // namespace kuv::platform
