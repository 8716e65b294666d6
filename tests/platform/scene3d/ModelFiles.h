/*
 * Turns lists of numbers into raw bytes and packs them for a glTF file, either as a base64 data
 * URI inside the JSON or as the binary chunk of a .glb. Both ways start with bytesOf, and the
 * lengths and counts in the JSON must be worked out from those same bytes. sphereGlb goes the
 * second way from end to end. Numbers are copied in the machine's own byte order, while glTF is
 * little-endian, so the machine must be too.
 */
#pragma once
// Bytes of glTF files made in code, for tests and benchmarks.
#include <cstdint>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace modelfiles {

inline std::string base64(std::string_view bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap round for inputs shorter than two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    // The casts keep bytes above 127 from being sign-extended where char is signed, which would
    // spoil the neighbouring bits.
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    // Three bytes make 24 bits, cut into four 6-bit digits from the top: "abc" gives 24, 22, 9,
    // 35, which is "YWJj".
    for (int s : {18, 12, 6, 0}) out += kDigits[(v >> s) & 63];
  }
  // One or two bytes are left over. One gives two digits and "==", two give three digits and "=",
  // so "a" becomes "YQ==".
  if (i < bytes.size()) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kDigits[(v >> 18) & 63];
    out += kDigits[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

inline std::string dataUri(std::string_view bytes) { return "data:application/octet-stream;base64," + base64(bytes); }

template <class T>
std::string bytesOf(const std::vector<T>& values) {
  std::string out(values.size() * sizeof(T), '\0');
  // T must be trivially copyable. An empty vector may have a null data(), which memcpy must not be
  // given even for zero bytes.
  if (!values.empty()) std::memcpy(out.data(), values.data(), out.size());
  return out;
}

// A binary glTF file: the JSON chunk, then the buffer's chunk, both padded to four bytes.
inline std::string glb(std::string json, std::string bin) {
  while (json.size() % 4 != 0) json += ' ';
  while (bin.size() % 4 != 0) bin += '\0';
  auto word = [](std::uint32_t w) { return std::string(reinterpret_cast<const char*>(&w), 4); };
  // Counted after the padding: 12 bytes of file header and 8 before each chunk. JSON of 5 bytes
  // and a buffer of 3 become 8 and 4, 40 in all.
  const auto total = static_cast<std::uint32_t>(12 + 8 + json.size() + 8 + bin.size());
  // The explicit length keeps the zero byte that ends the chunk's name; without it the string
  // would stop after three characters.
  return "glTF" + word(2) + word(total) + word(static_cast<std::uint32_t>(json.size())) + "JSON" + json +
         word(static_cast<std::uint32_t>(bin.size())) + std::string("BIN\0", 4) + bin;
}

// A sphere of about the given number of triangles as one indexed mesh with normals: a .glb file.
inline std::string sphereGlb(int triangles) {
  // The mesh gets 4 × rings² triangles, the first such number not below the one asked for: 1000
  // gives 16 rings and 1024 triangles. Never fewer than 8 rings, so 256 is the least.
  int rings = 8;
  while (2 * rings * (2 * rings) < triangles) ++rings;
  const int segments = 2 * rings;
  std::vector<float> vertices;
  std::vector<std::uint32_t> indices;
  // Both loops include their end. The last column repeats the first at the seam, so a row has
  // segments + 1 vertices.
  for (int r = 0; r <= rings; ++r) {
    const double phi = 3.14159265358979 * r / rings;
    for (int s = 0; s <= segments; ++s) {
      const double theta = 2 * 3.14159265358979 * s / segments;
      const float x = static_cast<float>(std::sin(phi) * std::cos(theta)), y = static_cast<float>(std::cos(phi)),
                  z = static_cast<float>(std::sin(phi) * std::sin(theta));
      // On a unit sphere around the origin the normal equals the position, so the same three
      // numbers are stored twice, 24 bytes to a vertex.
      vertices.insert(vertices.end(), {x, y, z, x, y, z});
    }
  }
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      // b lies one row below a. The order a, a + 1, b runs counter-clockwise seen from outside, as
      // glTF expects of a front face.
      const auto a = static_cast<std::uint32_t>(r * (segments + 1) + s), b = a + static_cast<std::uint32_t>(segments + 1);
      indices.insert(indices.end(), {a, a + 1, b, a + 1, b + 1, b});
    }
  const std::string vertexBytes = bytesOf(vertices), indexBytes = bytesOf(indices);
  const std::size_t count = vertices.size() / 6;
  const std::string json =
      R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"name":"Sphere","mesh":0,"scale":[60,60,60]}],)"
      R"("meshes":[{"primitives":[{"attributes":{"POSITION":0,"NORMAL":1},"indices":2}]}],"accessors":[)"
      R"({"bufferView":0,"byteOffset":0,"componentType":5126,"count":)" + std::to_string(count) +
      R"(,"type":"VEC3"},{"bufferView":0,"byteOffset":12,"componentType":5126,"count":)" + std::to_string(count) +
      R"(,"type":"VEC3"},{"bufferView":1,"componentType":5125,"count":)" + std::to_string(indices.size()) +
      R"(,"type":"SCALAR"}],"bufferViews":[{"buffer":0,"byteLength":)" + std::to_string(vertexBytes.size()) +
      R"(,"byteStride":24},{"buffer":0,"byteOffset":)" + std::to_string(vertexBytes.size()) + R"(,"byteLength":)" +
      std::to_string(indexBytes.size()) + R"(}],"buffers":[{"byteLength":)" +
      std::to_string(vertexBytes.size() + indexBytes.size()) + "}]}";
  // The buffer has no uri, which in a .glb means the binary chunk. Vertices must come first, since
  // the index view starts at their length.
  return glb(json, vertexBytes + indexBytes);
}

}  // namespace modelfiles
