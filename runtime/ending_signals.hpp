#pragma once

#include <functional>

namespace selvora {

/// Hears SIGHUP, SIGTERM and SIGINT as a request to end, as a closed window is: the book then
/// saves what a close saves and cleans up before it exits, instead of dying where it stands.
/// `wake`, if given, is called on a thread of its own (never in the signal's handler) when one
/// comes, to wake a loop that sleeps. Only the first call in a process counts.
void hear_ending_signals(std::function<void()> wake = nullptr);

/// The ending signal that came, or 0.
int ending_signal();

/// The name of a signal ("SIGTERM").
const char* signal_name(int signal);

}  // namespace selvora
