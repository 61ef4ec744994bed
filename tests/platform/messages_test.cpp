/*
 * Checks the order in which the user interface thread takes its messages, and what becomes of a
 * worker's sends when the worker is suspended, stopped or does not wait. A listener window notes
 * each message id in heard and then calls react, through which a test acts on the message or ends
 * the loop. A worker's send stays pending until the test's own thread serves it, so a test can
 * arrange the queue first and then let it run.
 */
#include <atomic>

#include "bench/pseudo_terminal.h"
#include "bench/waiting.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/message_queue.h"
#include "platform/observer.h"
#include "platform/serial_port.h"
#include "platform/thread.h"
#include "support/fixtures.h"

namespace kuv::platform {
namespace {

using bench::Eventually;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr MessageId kSent = kUserMessage;
constexpr MessageId kPosted = kUserMessage + 1;

class Messages : public ScreenTest {
 protected:
  Messages() {
    RegisterWindowClass("Listener", kWhite, [](Window, const Message& message) {
      heard.push_back(message.id);
      if (react) react(message);
    });
    // Cleared before the window exists: a reaction left by an earlier test may refer to locals
    // that are gone, such as codes.
    react = nullptr;
    window = Window::Create("Listener", {}, {.visible = true});
    // Gets the first paint over with, so that heard starts out empty.
    window.Repaint();
    heard.clear();
  }

  // Replaces whatever react a test has set. Nothing else here ends the loop, so the message named
  // must be certain to come.
  static void ServeUntil(MessageId last) {
    react = [last](const Message& message) {
      if (message.id == last) PostQuit(0);
    };
    RunMessageLoop();
  }

  // Returns when the sender waits in its send.
  void StartSender() {
    // Compared with the count from before, not with zero, since a test may have queued messages
    // already.
    const std::size_t before = MessageQueue::Get().Waiting();
    sender.Start([this] {
      window.Send({kSent});
      sendReturned = true;
    });
    ASSERT_TRUE(Eventually([before] { return MessageQueue::Get().Waiting() > before; }));
  }

  static inline std::vector<MessageId> heard;
  static inline std::function<void(const Message&)> react;
  Window window;
  std::atomic<bool> sendReturned = false;
  // Declared last and so destroyed first, while the window and the flag that its function uses
  // still exist.
  Thread sender;
};

TEST_F(Messages, SentComeBeforePostedThenPaintsThenTimers) {
  // Set up in the reverse of the expected order, so that order of arrival cannot explain the
  // result.
  window.SetTimer(1, 1);
  window.Invalidate();
  window.Post({kPosted});
  StartSender();
  EXPECT_THAT(heard, IsEmpty());
  ServeUntil(kTimer);
  window.KillTimer(1);
  EXPECT_THAT(heard, ElementsAre(kSent, kPosted, kPaint, kTimer));
}

TEST_F(Messages, ASendIsServedInsideADialogAMessageBoxAndAMenu) {
  // Handling the send is what closes the modal, so each one returns only if it serves sends while
  // it is open.
  react = [](const Message&) { DismissDialogs(); };
  const std::function<void()> modals[] = {[] {
                                            RunDialog({"Dialog", {80, 40}, {}}, [](Dialog&, const Message&) {});
                                          },
                                          [] { EXPECT_FALSE(AskYesNo("Question", "Box")); },
                                          [] {
                                            EXPECT_EQ(RunPopupMenu({{"Item", 7}}, {180, 10}), std::nullopt);
                                          }};
  window.Hide();
  for (const auto& modal : modals) {
    StartSender();
    modal();
  }
  EXPECT_THAT(heard, ElementsAre(kSent, kSent, kSent));
}

TEST_F(Messages, SuspendingASenderReturnsAtOnceAndHoldsItAfterItsSend) {
  StartSender();
  sender.Suspend();
  // Suspensions do not add up: the single Resume below must undo both.
  sender.Suspend();
  ServeUntil(kSent);
  EXPECT_FALSE(sendReturned);
  sender.Resume();
  EXPECT_TRUE(Eventually([this] { return sendReturned.load(); }));
}

TEST_F(Messages, StoppingASenderCancelsItsSend) {
  StartSender();
  sender.Stop();
  // A marker: sent messages come before posted ones, so a send that had survived would be heard
  // ahead of it.
  window.Post({kPosted});
  ServeUntil(kPosted);
  EXPECT_THAT(heard, ElementsAre(kPosted));
}

// A reader that does not wait for its handler still has its frames taken in, in their order, before a command.
TEST_F(Messages, ASenderThatDoesNotWaitGoesOnAndItsMessagesKeepTheirTurnAmongTheSent) {
  window.Post({kPosted});
  sender.Start([this] {
    window.SendWithoutWaiting({kSent, 1});
    window.SendWithoutWaiting({kSent, 2});
    sendReturned = true;
  });
  ASSERT_TRUE(Eventually([this] { return sendReturned.load(); }));
  std::vector<int> codes;
  react = [&codes](const Message& message) { codes.push_back(message.code); };
  // The condition holds from the start, yet both pending sends must be taken, and the posted
  // message must stay queued.
  ServeSendsUntil([] { return true; }, 1000);
  EXPECT_THAT(heard, ElementsAre(kSent, kSent));
  EXPECT_THAT(codes, ElementsAre(1, 2));
  ServeUntil(kPosted);
  EXPECT_THAT(heard, ElementsAre(kSent, kSent, kPosted));
}

TEST_F(Messages, StoppingASenderDropsWhatItSentWithoutWaiting) {
  sender.Start([this] {
    window.SendWithoutWaiting({kSent});
    sendReturned = true;
  });
  ASSERT_TRUE(Eventually([this] { return sendReturned.load(); }));
  // The worker's function has already ended, but stopping it must still take back the message
  // nobody has served.
  sender.Stop();
  window.Post({kPosted});
  ServeUntil(kPosted);
  EXPECT_THAT(heard, ElementsAre(kPosted));
}

TEST_F(Messages, AHandlerCanStopTheThreadThatSentItsMessage) {
  StartSender();
  // The sender is waiting for this very handler, so Stop has to release the send; waiting for it
  // to be answered would never end.
  react = [this](const Message&) {
    sender.Stop();
    PostQuit(0);
  };
  RunMessageLoop();
  EXPECT_TRUE(sendReturned);
}

TEST_F(Messages, AKilledTimerDropsItsPendingTick) {
  window.SetTimer(1, 1);
  const Tick set = TickCount();
  // Lets the first timer fall due without serving it. The loop then returns the code of the first
  // message heard, and 2 shows that the old tick is gone.
  ASSERT_TRUE(Eventually([set] { return TicksSince(set) > 2; }));
  window.KillTimer(1);
  window.SetTimer(2, 20);
  react = [](const Message& message) { PostQuit(message.code); };
  EXPECT_EQ(RunMessageLoop(), 2);
  window.KillTimer(2);
}

class WaitCounter final : public Observer {
 public:
  void OnWait() override { ++waits; }
  std::atomic<int> waits = 0;
};

// The display takes what was drawn when the loop comes round, and a thread that waits does not come round.
TEST_F(Messages, EveryWaitOfTheUserInterfaceThreadFirstShowsWhatWasDrawnAndAWorkersWaitDoesNot) {
  // Static because nobody stays set as the observer after the test has ended.
  static WaitCounter counter;
  static Observer nobody;
  SetObserver(counter);
  const bench::PseudoTerminal peer(scratch.Path() / "port");
  const SerialPort port = SerialPort::Open(peer.Path(), {});
  const std::pair<const char*, std::function<void()>> waits[] = {{"the clock", [] { CurrentClock().Wait(1); }},
                                                                 {"a sleep", [] { Sleep(1); }},
                                                                 {"a port", [&port] { port.ReadByte(1); }}};
  for (const auto& [name, wait] : waits) {
    const int before = counter.waits;
    wait();
    EXPECT_EQ(counter.waits, before + 1) << name;
    std::atomic<bool> waited = false;
    Thread worker;
    worker.Start([&] {
      wait();
      waited = true;
    });
    // Eventually waits on the user interface thread too, so it must do so without telling the
    // observer, or the count below would be off.
    ASSERT_TRUE(Eventually([&] { return waited.load(); }));
    EXPECT_EQ(counter.waits, before + 1) << name << " on a worker";
  }
  SetObserver(nobody);
}

TEST_F(Messages, NothingReachesADestroyedWindow) {
  window.Post({kPosted});
  window.Send({kClose});
  window.Destroy();
  // Forgets what came before and during the destruction; the message posted above must not turn up
  // when the queue is emptied.
  heard.clear();
  window.Send({kSent});
  window.Repaint();
  Canvas(window).Fill({0, 0, 9, 9}, {kBlack});
  while (MessageQueue::Get().ServeOne()) {
  }
  EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace kuv::platform
