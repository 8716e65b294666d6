#pragma once
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tinygltf {
class Model;
}

namespace engine::scene3d {

// Why a part of a glTF file cannot be used; the reader names the file around it.
class GltfProblem : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The most values one accessor may hold, so that a file cannot make us allocate without bound
// (an accessor without a buffer view holds zeros, as many as it claims).
inline constexpr std::size_t kMaxAccessorCount = std::size_t{1} << 22;

// Every value finite: what a position, normal or placement must be.
bool allFinite(const std::vector<float>& values);
// Finite once held in a float, as every value we keep is.
bool fitsFloat(double value);
bool allFitFloats(const std::vector<double>& values);

// The index into a list of size elements; throws GltfProblem saying "<what> <index>, which does
// not exist" for one outside it.
std::size_t checkedIndex(int index, std::size_t size, const std::string& what);

// The number of elements of an accessor; throws GltfProblem for an index that names none.
std::size_t accessorCount(const tinygltf::Model& model, int accessor);

// An accessor's elements as floats, `components` a element, integers scaled to 0..1 or -1..1
// where the accessor says they are normalised. Every byte read is checked to lie inside its
// buffer view and buffer; role names the use in messages ("POSITION").
std::vector<float> readFloats(const tinygltf::Model& model, int accessor, int components, std::string_view role);
// Accepts either of two element sizes (colours come as RGB or RGBA); returns the one found.
int componentsOf(const tinygltf::Model& model, int accessor, std::initializer_list<int> allowed, std::string_view role);

// An index accessor: unsigned bytes, shorts or ints, one a element.
std::vector<std::uint32_t> readIndices(const tinygltf::Model& model, int accessor);

}  // namespace engine::scene3d
