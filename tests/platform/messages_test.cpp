#include <atomic>

#include "bench/waiting.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/message_queue.h"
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
    react = nullptr;
    window = Window::Create("Listener", {}, {.visible = true});
    window.Repaint();
    heard.clear();
  }

  static void ServeUntil(MessageId last) {
    react = [last](const Message& message) {
      if (message.id == last) PostQuit(0);
    };
    RunMessageLoop();
  }

  // Returns when the sender waits in its send.
  void StartSender() {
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
  Thread sender;
};

TEST_F(Messages, SentComeBeforePostedThenPaintsThenTimers) {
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
  sender.Suspend();
  ServeUntil(kSent);
  EXPECT_FALSE(sendReturned);
  sender.Resume();
  EXPECT_TRUE(Eventually([this] { return sendReturned.load(); }));
}

TEST_F(Messages, StoppingASenderCancelsItsSend) {
  StartSender();
  sender.Stop();
  window.Post({kPosted});
  ServeUntil(kPosted);
  EXPECT_THAT(heard, ElementsAre(kPosted));
}

TEST_F(Messages, AHandlerCanStopTheThreadThatSentItsMessage) {
  StartSender();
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
  ASSERT_TRUE(Eventually([set] { return TicksSince(set) > 2; }));
  window.KillTimer(1);
  window.SetTimer(2, 20);
  react = [](const Message& message) { PostQuit(message.code); };
  EXPECT_EQ(RunMessageLoop(), 2);
  window.KillTimer(2);
}

TEST_F(Messages, NothingReachesADestroyedWindow) {
  window.Post({kPosted});
  window.Send({kClose});
  window.Destroy();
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
