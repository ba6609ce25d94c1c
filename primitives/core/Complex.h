#pragma once

// The complex double as the vector routines and buffers store it.

/// A complex double as the vector routines and buffers store it: real part first.
struct TOWRealComplex {
    double Real;
    double Imaginary;
};
static_assert(sizeof(TOWRealComplex) == 16);
