/*
 * Gives the tests components that write down what the world does to them. Every life-cycle call
 * and operation adds "label:what" to a journal that is inline, so files including this header
 * share one list. Tests clear it themselves; nothing here does.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Signal.h"

namespace enginetest {

// Writes every life-cycle call, tagged with its label, to one shared journal.
inline std::vector<std::string> journal;

class Recorder : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Recorder";
  std::string label = "r";
  bool failInSetUp = false;
  engine::ObjectRef other;
  int ticks = 0;  // kept by the component: tools read it, stages cannot set it
  // The signal gets its owner and its name, which is how a listener's failure can be logged as
  // "Recorder.fired" with the object.
  engine::Signal<> fired{this, "fired"};
  engine::Signal<float> moved{this, "moved"};

  void created() override { journal.push_back(label + ":created"); }
  void setUp() override {
    // Written before the throw, so a set-up that fails still leaves its entry.
    journal.push_back(label + ":setUp");
    if (failInSetUp) throw engine::Failure("broken on purpose");
  }
  void tick() override {
    journal.push_back(label + ":tick");
    ++ticks;
  }
  void lateTick() override { journal.push_back(label + ":lateTick"); }
  void destroyed() override { journal.push_back(label + ":destroyed"); }
  void Hit() { journal.push_back(label + ":Hit"); }
  void Say(std::string word) { journal.push_back(label + ":Say " + word); }
  // The cast drops the fraction, so 7.0 reads "Move 7".
  void Move(float by) { journal.push_back(label + ":Move " + std::to_string(static_cast<int>(by))); }
  void Fire() { fired.emit(); }

  // Call before loading a stage that uses the type: the names given here are the ones stage markup
  // uses for fields, calls and events.
  static void define() {
    engine::ComponentRegistry::instance()
        .define<Recorder>()
        .field("label", &Recorder::label)
        .field("failInSetUp", &Recorder::failInSetUp)
        .field("other", &Recorder::other)
        .shown("ticks", &Recorder::ticks)
        .operation("Hit", &Recorder::Hit)
        .operation("Say", &Recorder::Say)
        .operation("Move", &Recorder::Move)
        .event("fired", &Recorder::fired)
        .event("moved", &Recorder::moved);
  }
};

// A recorder that only listens: no ticks, so journals stay short.
class Quiet : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Quiet";
  std::string label = "q";
  void setUp() override { journal.push_back(label + ":setUp"); }
  static void define() { engine::ComponentRegistry::instance().define<Quiet>().field("label", &Quiet::label); }
};

}  // namespace enginetest
