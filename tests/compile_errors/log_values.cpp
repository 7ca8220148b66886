// Log lines whose text and values disagree, which must not compile, and a right one, which must. The test of each case
// defines its name.
#include "platform/core/log.h"

void misuse(kb::Log& log) {
#if defined(TOO_MANY_VALUES)
    log.info("({}, {}, {})", 1.F, 2.F, 3.F, 4.F);
#elif defined(TOO_FEW_VALUES)
    log.info("({}, {}, {})", kb::Vec3(1, 2, 3));
#elif defined(A_STRAY_BRACE)
    log.info("{} {", 1);
#else
    log.info("{{{}}} of {}", 1, kb::Vec2(2, 3));
#endif
}
