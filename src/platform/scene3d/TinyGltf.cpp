// The library's one implementation unit.
#define TINYGLTF_IMPLEMENTATION
#include "platform/scene3d/TinyGltf.h"
