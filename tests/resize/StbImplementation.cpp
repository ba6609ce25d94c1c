// The reference resizer's implementation, compiled once for the tests.
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb/stb_image_resize.h>
