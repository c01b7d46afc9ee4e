// Process-level services: debugger output, opening documents and mail in the desktop's
// programs, the encoding of the game's text for the system, and the system's random source.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace plat {

// Debugger output: goes to stderr, each message ending its line.
void DebugOutput(const std::string& text);

// Opens a web page, folder or mailto: address with the desktop's handler (xdg-open), started
// directly without a shell and not waited for. Failure is ignored.
void ShellOpen(const std::string& target);

// Replaces the launcher (tests record targets instead of starting programs). Empty restores it.
void SetShellOpenHandler(std::function<void(const std::string&)> handler);

// A bound on how long SIGTERM or SIGINT waits for the game: installed at the game's own start
// (before the window, so the signals stay the game's), each signal is told to the event queue
// as a Quit, and when the orderly quit has not begun within 1.9 s of the first one, the
// process ends as the signal would have ended it, whatever holds the main thread: gone within
// 2 s. Never in a test binary, whose own tests raise the signals.
void ArmTerminationBound();
// The orderly quit has begun (it writes what the player keeps): the bound no longer ends it.
void StandDownTerminationBound();
// Whether a termination signal came since the last call; the event queue asks, to turn it
// into a Quit.
bool TakeTerminationRequest();

// Windows-1252 bytes (the game's data text) as UTF-8.
std::string Cp1252ToUtf8(const std::string& text);

// 64 bits from the system's random source (getrandom, else /dev/urandom), which differs from
// machine to machine and from start to start: for what must not repeat between players.
uint64_t SystemRandom64();

}  // namespace plat
