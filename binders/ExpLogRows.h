#pragma once

// Slot rows of the exponential and logarithm family: X(binder, lookup, name, own routine).

#include "primitives/explog/ExpLog.h"

#define SV_EXPLOG_ROWS(X)                                                                          \
    X(vector, Signal, ippsExp_64f_I, ippsExp_64f_I)                                                \
    X(vector, Signal, ippsExp_64f, ippsExp_64f)                                                    \
    X(vector, Signal, ippsLn_64f_I, ippsLn_64f_I)                                                  \
    X(vector, Signal, ippsLn_64f, ippsLn_64f)
