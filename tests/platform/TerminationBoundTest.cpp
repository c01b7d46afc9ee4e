// A termination signal ends the game within its bound whatever holds the main thread, unless
// the orderly quit has begun. Each case is a child of its own whose main thread is held.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/System.h"

namespace {

// The signal (told to the event queue too), then work that never looks at the queue and ends
// the child itself well after the bound.
[[noreturn]] void SignalAndHold(bool orderlyQuitBegun) {
  plat::ArmTerminationBound();
  std::raise(SIGTERM);
  if (plat::TakeTerminationRequest()) std::fputs("quit told\n", stderr);
  if (orderlyQuitBegun) plat::StandDownTerminationBound();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(4);
  while (std::chrono::steady_clock::now() < end) {
  }
  std::_Exit(3);
}

TEST(TerminationBoundTest, ASignalEndsAHeldGameUnlessItsOrderlyQuitBegan) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh child, whatever threads run here
  EXPECT_EXIT(SignalAndHold(false), testing::KilledBySignal(SIGTERM), "quit told");
  EXPECT_EXIT(SignalAndHold(true), testing::ExitedWithCode(3), "quit told");
  GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace
