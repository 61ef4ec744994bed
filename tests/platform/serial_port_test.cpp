/*
 * Runs a serial port against a pseudo-terminal that plays the device at the other end. The fixture
 * can start a thread that reads the port in the background and reports through two atomics: how
 * many bytes it took, and whether its loop has ended. Tests wait for those values with Eventually
 * before the next step, because the thread runs at its own pace.
 */
#include "platform/serial_port.h"

#include <termios.h>

#include <atomic>
#include <ctime>

#include "bench/waiting.h"
#include "platform/thread.h"
#include "support/fixtures.h"

namespace kuv::platform {
namespace {

using bench::Eventually;

class Serial : public ModelTest {
 protected:
  void StartReader() {
    // The thread reads through a copy of the port, so assigning another port to the member does
    // not change what it reads. A byte of value 0 does not end the loop, only a missing byte does.
    reader.Start([this, own = port] {
      while (own.ReadByte()) ++bytesRead;
      readerEnded = true;
    });
  }

  // The order matters: the port opens the peer's path, and the reader comes last, so it is
  // destroyed before the atomics its thread writes.
  bench::PseudoTerminal peer{scratch.Path() / "port"};
  SerialPort port = SerialPort::Open(peer.Path(), {.baud = 19200});
  std::atomic<int> bytesRead = 0;
  std::atomic<bool> readerEnded = false;
  Thread reader;
};

TEST_F(Serial, PassesEveryByteValueUnchangedInBothDirections) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  peer.Send(all);
  // If a byte fails to arrive in time, value() throws and ends the test instead of looping
  // forever.
  std::string read;
  while (read.size() < all.size()) read += static_cast<char>(port.ReadByte(bench::kPatienceMs).value());
  EXPECT_EQ(read, all);
  EXPECT_EQ(port.ReadByte(0), std::nullopt);
  port.Write(all);
  EXPECT_EQ(peer.Receive(bench::kPatienceMs), all);
}

TEST_F(Serial, SaysWhyAPortDidNotOpen) {
  testing::internal::CaptureStderr();
  // The fixture's own port still holds this path open, hence the "busy".
  EXPECT_FALSE(SerialPort::Open(peer.Path(), {}).IsOpen());
  EXPECT_FALSE(SerialPort::Open("/nonexistent", {}).IsOpen());
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::ContainsRegex("busy\n.*nonexistent: No such file"));
}

TEST_F(Serial, ClosingWakesABlockedReaderWhichNeverAdoptsTheReopenedPort) {
  StartReader();
  peer.Send("a");
  ASSERT_TRUE(Eventually([this] { return bytesRead == 1; }));
  port.Close();
  port = SerialPort::Open(peer.Path(), {});
  peer.Send("b");
  EXPECT_TRUE(Eventually([this] { return readerEnded.load(); }));
  EXPECT_EQ(port.ReadByte(bench::kPatienceMs), 'b');
  EXPECT_EQ(peer.Speed(), B19200) << "a speed that is not set stays";
}

TEST_F(Serial, ASuspendedReaderTakesNoByte) {
  StartReader();
  for (int round = 1; round <= 200; ++round) {
    reader.Suspend();
    peer.Send("O");
    ASSERT_EQ(port.ReadByte(bench::kPatienceMs), 'O');
    reader.Resume();
    peer.Send("x");
    ASSERT_TRUE(Eventually([&] { return bytesRead == round; }));
  }
}

TEST_F(Serial, AVanishedDeviceIsSilenceAndComesBackWithItsSettings) {
  StartReader();
  peer.Unplug();
  const std::clock_t cpuBefore = std::clock();
  EXPECT_EQ(port.ReadByte(500), std::nullopt);
  // std::clock counts the processor time of the whole process, so a spinning reader thread would
  // show here as well.
  EXPECT_LT(std::clock() - cpuBefore, CLOCKS_PER_SEC / 10) << "it spins";
  port.Write("lost\n");

  peer.Plug();
  ASSERT_TRUE(Eventually([this] { return peer.Speed() == B19200; }));
  peer.Send("abc");
  EXPECT_TRUE(Eventually([this] { return bytesRead == 3; }));
  EXPECT_FALSE(readerEnded);
}

TEST_F(Serial, APeerThatSaysXoffCostsWholeLinesAndNoWait) {
  port.Close();
  port = SerialPort::Open(peer.Path(), {.xonXoff = true});
  const auto say = [this](const char* flowControl) {
    // Bytes arrive in order, so once the '!' is read, the flow control character before it has
    // been dealt with. It must not turn up as data either, or the first byte read would not be
    // '!'.
    peer.Send(std::string(flowControl) + "!");
    ASSERT_EQ(port.ReadByte(bench::kPatienceMs), '!');
  };
  say("\x13");
  port.Write("dropped\n");
  say("\x11");
  port.Write("sent\n");
  EXPECT_EQ(peer.Receive(bench::kPatienceMs), "sent\n");
}

}  // namespace
}  // namespace kuv::platform
