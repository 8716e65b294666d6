#pragma once
#include <string>

#include "platform/core/Component.h"

// Button shortcuts: each performs one fixed kind of action, with no caller, when its button's
// click calls the operation with the argument the stage gives.

class klik : public engine::Component {
 public:
  static constexpr const char* kTypeName = "klik";
  std::string _dugme;
  void k(std::string dugme);  // "list" with that data
};

class klik2 : public engine::Component {
 public:
  static constexpr const char* kTypeName = "klik2";
  std::string _dugme2;
  void k2(std::string dugme2);  // "infoFinal" with that data
};

class klikn : public engine::Component {
 public:
  static constexpr const char* kTypeName = "klikn";
  std::string _dugmes;
  void s(std::string dugmes);  // the named action, with empty data
};

class kliku : public engine::Component {
 public:
  static constexpr const char* kTypeName = "kliku";
  // The page it opens; a stage may set another.
  std::string address = "https://example.org/";
  void k3();
};

class klikv : public engine::Component {
 public:
  static constexpr const char* kTypeName = "klikv";
  std::string _dugme3;
  void k3(std::string dugme3);  // "video" with that data
};

void registerShortcuts();
