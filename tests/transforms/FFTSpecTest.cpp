#include "tests/support/RandomData.h"
#include "tests/transforms/Reference.h"
#include "transforms/FFT.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

TEST(FFTSpec, InitChecksOutPointerThenOrderThenFlag) {
    FFTSpec *spec = reinterpret_cast<FFTSpec *>(0x1);
    EXPECT_EQ(ippsFFTInitAlloc_C_64fc(nullptr, 99, 3, 0), kPrimNullPtr);
    EXPECT_EQ(ippsFFTInitAlloc_R_64f(nullptr, 4, 8, 0), kPrimNullPtr);
    for (int order : {-1, 31}) {
        EXPECT_EQ(ippsFFTInitAlloc_C_64fc(&spec, order, 3, 0), kPrimFftOrderErr);
        EXPECT_EQ(ippsFFTInitAlloc_R_64f(&spec, order, 8, 0), kPrimFftOrderErr);
    }
    for (int flag : {0, 3, 5, 16}) {
        EXPECT_EQ(ippsFFTInitAlloc_C_64fc(&spec, 5, flag, 0), kPrimFftFlagErr);
        EXPECT_EQ(ippsFFTInitAlloc_R_64f(&spec, 12, flag, 0), kPrimFftFlagErr);
    }
    EXPECT_EQ(spec, reinterpret_cast<FFTSpec *>(0x1))
        << "a failed init leaves the out pointer alone";
}

TEST(FFTSpec, ScalingAndWorkSizes) {
    FFTSpec *spec = nullptr;
    ASSERT_EQ(ippsFFTInitAlloc_C_64fc(&spec, 0, 1, 77), 0);
    EXPECT_EQ(spec->scale, 1.0);
    EXPECT_EQ(spec->scaleForward, 1);
    EXPECT_EQ(spec->hint, 77);
    EXPECT_EQ(spec->workSize, 0);
    EXPECT_EQ(ippsFFTFree_C_64fc(spec), 0);

    // Work size by complex order (a real spec serves order - 1).
    const struct {
        int order;
        bool real;
        int workSize;
    } cases[] = {{11, false, 0},     {12, true, 0},      {12, false, 1024},  {13, false, 2048},
                 {16, false, 8192},  {17, false, 16384}, {20, false, 32768}, {21, false, 16384},
                 {22, false, 16384}, {4, true, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.order);
        ASSERT_EQ((c.real ? ippsFFTInitAlloc_R_64f : ippsFFTInitAlloc_C_64fc)(&spec, c.order, 8, 0),
                  0);
        EXPECT_EQ(spec->workSize, c.workSize);
        std::int32_t size = -1;
        EXPECT_EQ((c.real ? FFTWorkSizeReal : FFTWorkSizeComplex)(spec, &size), 0);
        EXPECT_EQ(size, c.workSize ? c.workSize + 16 : 0);
        EXPECT_EQ((c.real ? FFTWorkSizeComplex : FFTWorkSizeReal)(spec, &size),
                  kPrimContextMismatch);
        EXPECT_EQ(FFTWorkSizeReal(spec, nullptr), kPrimNullPtr);
        EXPECT_EQ((c.real ? ippsFFTFree_R_64f : ippsFFTFree_C_64fc)(spec), 0);
    }
    FFTSpecFloat *fs = nullptr;
    // One real order per step of the single-precision split chains, 2^24 points included.
    for (auto [order, workSize] : {std::pair{4, 0},
                                   {12, 0},
                                   {13, 0},
                                   {14, 1024},
                                   {15, 2048},
                                   {16, 4096},
                                   {17, 8192},
                                   {19, 8192},
                                   {20, 32768},
                                   {23, 32768},
                                   {24, 8192}}) {
        ASSERT_EQ(FFTInitAllocRealFloat(&fs, order, 8, 0), 0);
        EXPECT_EQ(fs->workSize, workSize) << order;
        std::int32_t size = -1;
        EXPECT_EQ(FFTWorkSizeRealFloat(fs, &size), 0);
        EXPECT_EQ(size, workSize ? workSize + 16 : 0) << order;
        EXPECT_EQ(FFTFreeRealFloat(fs), 0);
    }
}

// Tables that need 2 GB or more cannot be allocated: the init reports it and leaves nothing.
TEST(FFTSpec, UnallocatableOrdersFailWithNoMemory) {
    FFTSpec *spec = nullptr;
    EXPECT_EQ(ippsFFTInitAlloc_C_64fc(&spec, 27, 8, 0), kPrimNoMemory);
    EXPECT_EQ(ippsFFTInitAlloc_R_64f(&spec, 30, 8, 0), kPrimNoMemory);
    EXPECT_EQ(spec, nullptr);
}

TEST(FFTSpec, FreeAndTransformsRejectTheOtherKind) {
    FFTSpec *complexSpec = nullptr, *realSpec = nullptr;
    FFTSpecFloat *floatSpec = nullptr;
    ASSERT_EQ(ippsFFTInitAlloc_C_64fc(&complexSpec, 5, 8, 0), 0);
    ASSERT_EQ(ippsFFTInitAlloc_R_64f(&realSpec, 5, 8, 0), 0);
    ASSERT_EQ(FFTInitAllocRealFloat(&floatSpec, 5, 8, 0), 0);
    auto *floatAsDouble = reinterpret_cast<FFTSpec *>(floatSpec);
    EXPECT_EQ(ippsFFTFree_C_64fc(realSpec), kPrimContextMismatch);
    EXPECT_EQ(ippsFFTFree_R_64f(complexSpec), kPrimContextMismatch);
    EXPECT_EQ(ippsFFTFree_R_64f(floatAsDouble), kPrimContextMismatch);
    EXPECT_EQ(FFTFreeRealFloat(reinterpret_cast<FFTSpecFloat *>(realSpec)), kPrimContextMismatch);
    EXPECT_EQ(ippsFFTFree_C_64fc(nullptr), kPrimNullPtr);

    // Kind before source and destination; null spec first of all.
    double d[64] = {};
    auto *c = reinterpret_cast<TOWRealComplex *>(d);
    EXPECT_EQ(ippsFFTFwd_CToC_64fc(nullptr, nullptr, realSpec, nullptr), kPrimContextMismatch);
    EXPECT_EQ(ippsFFTInv_CToC_64fc(c, c, floatAsDouble, nullptr), kPrimContextMismatch);
    EXPECT_EQ(ippsFFTFwd_CToC_64fc(nullptr, nullptr, nullptr, nullptr), kPrimNullPtr);
    EXPECT_EQ(ippsFFTFwd_CToC_64fc(c, nullptr, complexSpec, nullptr), kPrimNullPtr);
    using RealEntry =
        PrimitiveStatus (*)(const double *, double *, const FFTSpec *, std::uint8_t *);
    for (RealEntry entry : {ippsFFTFwd_RToCCS_64f, ippsFFTInv_CCSToR_64f, FFTForwardRealToPack,
                            FFTInversePackToReal, FFTForwardRealToPerm, FFTInversePermToReal}) {
        EXPECT_EQ(entry(nullptr, nullptr, complexSpec, nullptr), kPrimContextMismatch);
        EXPECT_EQ(entry(d, d, floatAsDouble, nullptr), kPrimContextMismatch);
        EXPECT_EQ(entry(d, nullptr, realSpec, nullptr), kPrimNullPtr);
        EXPECT_EQ(entry(nullptr, d, nullptr, nullptr), kPrimNullPtr);
    }
    float f[32] = {};
    EXPECT_EQ(FFTForwardRealToPermFloat(f, f, reinterpret_cast<FFTSpecFloat *>(realSpec), nullptr),
              kPrimContextMismatch);
    std::int32_t size = 0;
    EXPECT_EQ(FFTWorkSizeRealFloat(reinterpret_cast<FFTSpecFloat *>(realSpec), &size),
              kPrimContextMismatch);
    EXPECT_EQ(FFTForwardRealToPermFloat(f, nullptr, floatSpec, nullptr), kPrimNullPtr);

    EXPECT_EQ(ippsFFTFree_C_64fc(complexSpec), 0);
    EXPECT_EQ(ippsFFTFree_R_64f(realSpec), 0);
    EXPECT_EQ(FFTFreeRealFloat(floatSpec), 0);
}

// A caller's buffer of exactly the reported size, at an odd address, serves every transform
// (ASan catches any byte used beyond it); without a buffer the call takes its own.
TEST(FFTSpec, CallersWorkBufferOfExactSizeAtOddAddress) {
    for (int order : {12, 17, 19}) {
        SCOPED_TRACE(order);
        const std::size_t N = std::size_t{1} << order;
        FFTSpec *cs = nullptr, *rs = nullptr;
        FFTSpecFloat *fs = nullptr;
        ASSERT_EQ(ippsFFTInitAlloc_C_64fc(&cs, order, 4, 0), 0);
        ASSERT_EQ(ippsFFTInitAlloc_R_64f(&rs, order + 1, 4, 0), 0);
        ASSERT_EQ(FFTInitAllocRealFloat(&fs, order + 2, 4, 0), 0);
        std::int32_t cSize = 0, rSize = 0, fSize = 0;
        ASSERT_EQ(FFTWorkSizeComplex(cs, &cSize), 0);
        ASSERT_EQ(FFTWorkSizeReal(rs, &rSize), 0);
        ASSERT_EQ(FFTWorkSizeRealFloat(fs, &fSize), 0);
        ASSERT_GT(cSize, 0);

        // new[] blocks are 16-byte aligned: one byte in, exactly workSize + 15 bytes remain.
        auto run = [](std::int32_t size, auto transform) {
            std::unique_ptr<std::uint8_t[]> storage(new std::uint8_t[size]);
            transform(storage.get() + 1);
        };
        const auto x = RandomValues<double>(4 * N + 4, order);
        std::vector<double> a(4 * N + 4), b(4 * N + 4);
        auto *xc = reinterpret_cast<const TOWRealComplex *>(x.data());
        run(cSize, [&](std::uint8_t *w) {
            EXPECT_EQ(ippsFFTFwd_CToC_64fc(xc, reinterpret_cast<TOWRealComplex *>(a.data()), cs, w),
                      0);
        });
        EXPECT_EQ(
            ippsFFTFwd_CToC_64fc(xc, reinterpret_cast<TOWRealComplex *>(b.data()), cs, nullptr), 0);
        EXPECT_EQ(a, b);
        run(rSize, [&](std::uint8_t *w) {
            EXPECT_EQ(ippsFFTFwd_RToCCS_64f(x.data(), a.data(), rs, w), 0);
        });
        run(rSize, [&](std::uint8_t *w) {
            EXPECT_EQ(FFTInversePackToReal(x.data(), a.data(), rs, w), 0);
        });
        const std::vector<float> xf(x.begin(), x.end());
        std::vector<float> fa(xf.size()), fb(xf.size());
        run(fSize, [&](std::uint8_t *w) {
            EXPECT_EQ(FFTForwardRealToPermFloat(xf.data(), fa.data(), fs, w), 0);
        });
        EXPECT_EQ(FFTForwardRealToPermFloat(xf.data(), fb.data(), fs, nullptr), 0);
        EXPECT_EQ(fa, fb);
        ippsFFTFree_C_64fc(cs);
        ippsFFTFree_R_64f(rs);
        FFTFreeRealFloat(fs);
    }
}

} // namespace
