#pragma once

#include <cstdio>
#include <cstdlib>

// A broken property of a fuzz target: said on stderr, then a crash libFuzzer records.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)
