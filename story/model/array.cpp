/*
 * Reports a broken precondition on stderr and aborts, so no destructors or exit handlers run.
 */
#include "story/model/array.h"

#include <cstdio>
#include <cstdlib>

namespace story {

void preconditionViolated(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "Precondition violated: %s, file %s, line %d\n", condition, file, line);
    std::abort();
}

}  // namespace story
