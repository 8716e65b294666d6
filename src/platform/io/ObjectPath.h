/*
 * Finds a node from a path such as "Panel/2/Icon". The first step is looked up by name at any
 * depth below the scope's roots, or is "." for self; each later step goes to a direct child by
 * index or name.
 */
#pragma once
#include <charconv>
#include <string_view>
#include <vector>

namespace engine {

// Resolves an object path (see BindingPlan) over any tree whose nodes offer, by argument-dependent
// lookup, pathName(node) and pathChildren(node) (a vector of owning pointers).
template <class Node>
Node* firstNamed(Node& node, std::string_view name) {
  // The node itself comes first, then its children depth first, so the earliest match in tree
  // order wins.
  if (pathName(node) == name) return &node;
  for (auto& c : pathChildren(node))
    if (Node* n = firstNamed<Node>(*c, name)) return n;
  return nullptr;
}

template <class Node>
Node* childByStep(Node& node, std::string_view step) {
  const auto& children = pathChildren(node);
  std::size_t index = 0;
  auto [end, ec] = std::from_chars(step.data(), step.data() + step.size(), index);
  // Only a step that is a number throughout counts as an index, from 0; "2a" is a name. An index
  // past the end gives null, without trying it as a name.
  if (!step.empty() && ec == std::errc() && end == step.data() + step.size())
    return index < children.size() ? children[index].get() : nullptr;
  for (auto& c : children)
    if (pathName(*c) == step) return c.get();
  return nullptr;
}

template <class Node>
Node* resolveObjectPath(const std::vector<Node*>& scope, Node* self, std::string_view path) {
  std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  Node* node = nullptr;
  if (first == ".") {
    node = self;
  } else {
    for (Node* root : scope)
      if ((node = firstNamed<Node>(*root, first)) != nullptr) break;
  }
  // There is no way back: if a step fails, other nodes named like the first step are not tried.
  while (node != nullptr && slash != std::string_view::npos) {
    path.remove_prefix(slash + 1);
    slash = path.find('/');
    node = childByStep<Node>(*node, path.substr(0, slash));
  }
  return node;
}

}  // namespace engine
