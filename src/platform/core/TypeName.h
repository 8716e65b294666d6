#pragma once
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

std::string demangle(const char* mangled);

// The name a component type goes by in stage files and logs: its kTypeName when it has one.
template <class T>
std::string typeNameOf() {
  if constexpr (requires { T::kTypeName; }) {
    return std::string(T::kTypeName);
  } else {
    return demangle(typeid(T).name());
  }
}

}  // namespace engine
