#pragma once

// Running a test that leaves its process in a state no later test may meet (an application
// terminated for good) in a fresh run of the test program. A fork would be cheaper, but a fork
// of a threaded program may inherit a lock another thread held at that moment (the sanitizers'
// allocators among them), which the child then waits on for ever.

/// Called first in such a test: in the test program's own run it starts the program again for
/// this test alone, expects it to pass and answers true (the caller then checks only that its
/// own process goes on); in that fresh run it answers false and the caller runs the test's body.
bool RanInAFreshProcess();
