#pragma once

// The start-up steps each test program adds.

/// Adds the start-up steps of the subsystems one test program needs; each test folder defines it.
void AddTestStartupSteps();
