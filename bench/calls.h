// Each set-up takes over its process: the C interface connects only once.
#pragma once

#include <functional>

#include "tests/support/Process.h"

/** Runs the benchmarks that the set-up has registered. */
using Measure = std::function<void()>;

/** A service and a bare peer in other processes, all on one CPU. */
void withPinnedPeers(const Measure& measure);

/** The same on all CPUs, called from one thread and from four. */
void withFreePeers(const Measure& measure);

/** The service's stub in this process, and a bare peer on the same CPU. */
void withLocalStub(const Measure& measure);

/** In client and service together; -1 if a call fails. */
long allocationsOfCalls(int count);
