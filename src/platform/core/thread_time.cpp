/*
 * Reads the calling thread's processor clock and joins seconds and nanoseconds into one double.
 */
#include "platform/core/thread_time.h"

#include <ctime>

namespace kb {

double threadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace kb
