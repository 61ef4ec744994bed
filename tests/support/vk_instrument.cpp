/*
 * Stands in for an instrument that speaks only when spoken to, with replies queued by the test.
 * The test's calls and the simulator's Answer meet in one State, held by both through a shared_ptr
 * and guarded by its mutex.
 */
#include "support/vk_instrument.h"

#include <gtest/gtest.h>

#include <deque>
#include <mutex>

#include "bench/waiting.h"

namespace kuv {

struct ScriptedVkInstrument::State {
  explicit State(bench::VkLink onLink) : link(onLink) {}

  mutable std::mutex mutex;
  const bench::VkLink link;
  std::deque<std::string> replies;
  bool muted = false;
  bool deaf = false;
  int polls = 0;
  int answers = 0;
  std::string commands;
  char gain = 0;
};

namespace {

using State = ScriptedVkInstrument::State;

class Scripted final : public bench::Simulator {
 public:
  explicit Scripted(std::shared_ptr<State> state) : state_(std::move(state)) {}

  double PeriodMs() const override { return 10; }
  // Sends nothing unasked; whatever goes out comes from Answer.
  std::string Emit(double /*seconds*/) override { return {}; }

  std::string Answer(char byte, double /*seconds*/) override {
    State& state = *state_;
    const std::lock_guard lock(state.mutex);
    // A command is two bytes, H or L and then X or W, which arrive in separate calls, so gain
    // holds the first until the second comes. H and X followed by L and W are logged as "HX LW". A
    // deaf instrument still logs the command but does not answer.
    if (state.gain != 0 && (byte == 'X' || byte == 'W')) {
      state.commands += (state.commands.empty() ? "" : " ") + std::string{state.gain, byte};
      state.gain = 0;
      if (state.deaf) return {};
      ++state.answers;
      return state.link == bench::VkLink::POLLED ? "OK" : "OV";
    }
    // Any other byte drops a half-received command, so H, A, X is a poll and no command.
    state.gain = byte == 'H' || byte == 'L' ? byte : 0;
    if (byte != 'A') return {};
    ++state.polls;
    // The poll is counted even without an answer, and muting leaves the queue as it is, so the
    // replies are still there afterwards.
    if (state.replies.empty() || state.muted) return {};
    std::string reply = std::move(state.replies.front());
    state.replies.pop_front();
    ++state.answers;
    return reply;
  }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace

// state_ has to be built before running_, whose simulator takes a share in it.
ScriptedVkInstrument::ScriptedVkInstrument(bench::PseudoTerminal& port, bench::VkLink link)
    : state_(std::make_shared<State>(link)), running_(port, std::make_unique<Scripted>(state_)) {}

void ScriptedVkInstrument::Queue(const std::string& reply) {
  const std::lock_guard lock(state_->mutex);
  state_->replies.push_back(reply);
}

void ScriptedVkInstrument::Mute(bool muted, bool commandsToo) {
  const std::lock_guard lock(state_->mutex);
  state_->muted = muted;
  // commandsToo has no effect unless muted is true, so Mute(false) lifts both.
  state_->deaf = muted && commandsToo;
}

void ScriptedVkInstrument::AnswerPoll(bench::Operator& logger, const std::string& reply, int periodMs) {
  Queue(reply);
  // Read before the clock moves, so that the answer to the coming poll raises the count. Answers
  // to commands raise it as well.
  const int answers = Answers();
  logger.Advance(periodMs);
  // A failure leaves only this function, without the Settle; the calling test goes on.
  ASSERT_TRUE(bench::Eventually([&] { return Answers() > answers; })) << "no poll at " << logger.Ask({"tick"}).at(0);
  logger.Settle();
}

int ScriptedVkInstrument::Polls() const {
  const std::lock_guard lock(state_->mutex);
  return state_->polls;
}

int ScriptedVkInstrument::Answers() const {
  const std::lock_guard lock(state_->mutex);
  return state_->answers;
}

std::string ScriptedVkInstrument::Commands() const {
  const std::lock_guard lock(state_->mutex);
  return state_->commands;
}

}  // namespace kuv
