/* A stand-in optional signal library of our own that exports exactly one routine. */
int ippsConvert_64f32f(const double *src, float *dst, int n) {
    (void)src;
    (void)dst;
    (void)n;
    return 4242;
}
