#pragma once

#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string_view>

namespace kb {

/// Aborts the program once it has used so much more processor time, unless this is called again first. A busy machine
/// does not set it off. With `ASAN_OPTIONS=handle_abort=1` the sanitizer shows where it was.
inline void abortIfBusyFor(int seconds) {
    std::signal(SIGPROF, [](int) {
        constexpr std::string_view message = "It hangs.\n";
        [[maybe_unused]] const auto written = write(STDERR_FILENO, message.data(), message.size());
        std::abort();
    });
    const itimerval timer{.it_value = {.tv_sec = seconds}};
    setitimer(ITIMER_PROF, &timer, nullptr);
}

}  // namespace kb
