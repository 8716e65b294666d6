#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handles.h"
#include "platform/core/Inspection.h"
#include "platform/core/Routine.h"

namespace engine {

class DisplayObject;
class World;

// Behaviour attached to a display object. The engine calls, in this order: created (when the
// object is first active), setUp (once, before the first frame tick), tick and lateTick (every
// frame while the object is active), destroyed. Each call is a callback edge: a failure thrown
// inside it is logged and the frame goes on.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  DisplayObject& object() const { return *object_; }
  World& world() const;
  Handle handle() const { return handle_; }
  std::string_view typeName() const { return typeName_; }
  // Whether the component is a Visual (platform/draw), fixed when it is made, so the frame's
  // drawing finds the visuals without testing the type of every component.
  bool isVisual() const { return visual_; }
  // "Type on 'object'", or with a member "Type.member on 'object'", for log lines.
  std::string describe() const;
  std::string describe(std::string_view member) const;

  // Starts a timed routine owned by this component: its first step runs now.
  void startRoutine(Routine routine);
  void stopAllRoutines();
  std::size_t routineCount() const;

  // Destroys this component at the end of the frame.
  void destroy();
  bool destroying() const { return destroying_; }
  bool isSetUp() const { return setUpDone_; }

  virtual void created() {}
  virtual void setUp() {}
  // The base versions note that the type does not tick, so the frame stops calling them.
  virtual void tick() { ticks_ = false; }
  virtual void lateTick() { lateTicks_ = false; }
  virtual void destroyed() {}
  virtual void inspect(Inspection&) const {}

  // Set-up order among the components waiting for their set-up in the same frame (lower first,
  // then creation order). Stage files may set it.
  int setUpOrder = 0;

 private:
  friend class DisplayObject;
  friend class World;
  friend class Visual;

  struct VisualTag {};
  explicit Component(VisualTag) : visual_(true) {}

  struct RunningRoutine {
    Routine routine;
    std::uint64_t notBeforeFrame = 0;
    double wakeTime = 0;
    bool cancelled = false;
  };
  void stepRoutine(RunningRoutine& r);
  void pruneRoutines();

  DisplayObject* object_ = nullptr;
  std::string typeName_;
  Handle handle_;
  bool createdDone_ = false;
  bool setUpQueued_ = false;
  bool setUpDone_ = false;
  bool destroying_ = false;
  bool retired_ = false;  // routines stopped and destroyed() called
  bool ticks_ = true;
  bool lateTicks_ = true;
  bool visual_ = false;
  std::vector<std::unique_ptr<RunningRoutine>> routines_;
  int steppingDepth_ = 0;
};

}  // namespace engine
