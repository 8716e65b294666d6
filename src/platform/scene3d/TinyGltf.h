#pragma once
// The glTF library, without its own picture decoding or file access: pictures go to our picture
// loader and files are read through the resource store, with its refusals.
#include <fstream>  // its writer, which we never use, needs this even without file access
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_FS
#include <tiny_gltf.h>
