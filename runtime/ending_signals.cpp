/*
 * The handler stores the signal's number in an atomic and writes one byte to a pipe; a detached
 * thread blocked on the read end then calls `wake` once and finishes. A later signal overwrites
 * the stored number.
 */
#include "runtime/ending_signals.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace selvora {

namespace {

std::atomic<int> came{0};
int wake_pipe[2] = {-1, -1};

// Only what a handler may do: note the signal and write to a pipe.
void heard(int signal) {
  came.store(signal);
  if (wake_pipe[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(wake_pipe[1], &byte, 1);
  }
}

constexpr int kEnding[] = {SIGHUP, SIGTERM, SIGINT};

}  // namespace

void hear_ending_signals(std::function<void()> wake) {
  // A handler may touch an atomic only if it is lock-free.
  static_assert(std::atomic<int>::is_always_lock_free);
  static std::once_flag once;
  std::call_once(once, [&wake] {
    if (wake && ::pipe2(wake_pipe, O_CLOEXEC) == 0) {
      std::thread([wake = std::move(wake)] {
        char byte = 0;
        while (::read(wake_pipe[0], &byte, 1) < 0) {
        }
        wake();
      }).detach();
    }
    // Installed after the pipe is made, so the handler finds it ready; SA_RESTART lets interrupted
    // system calls resume where they can.
    struct sigaction action {};
    action.sa_handler = heard;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kEnding) ::sigaction(signal, &action, nullptr);
  });
}

int ending_signal() {
  return came.load();
}

const char* signal_name(int signal) {
  switch (signal) {
    case SIGHUP:
      return "SIGHUP";
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    default:
      return "a signal";
  }
}

}  // namespace selvora
