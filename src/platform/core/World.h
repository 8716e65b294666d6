#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DisplayObject.h"
#include "platform/core/Weak.h"
#include "platform/io/Input.h"

namespace engine {

class World;
class ResourceStore;
class Preferences;
class SystemServices;
class AudioSystem;

// Where stages and templates come from (the stage and template files of the resource store).
class AssetSource {
 public:
  virtual ~AssetSource() = default;
  virtual bool hasStage(std::string_view name) const = 0;
  // Reads and checks the named stage ahead of its build, so that a stage that does not read is
  // known before the one showing is left; throws Failure naming the file and the reason. A source
  // that has nothing to read ahead does nothing.
  virtual void prepareStage(std::string_view /*name*/) {}
  // Builds the objects of the named stage as new roots; throws Failure when it cannot.
  virtual void buildStage(World& world, std::string_view name) = 0;
  // Builds a fresh instance of the template as a new root; throws Failure when it is missing.
  virtual DisplayObject& instantiate(World& world, std::string_view path) = 0;
};

// A part of the frame that is not a component: layout, pointer dispatch, drawing.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  // First of all, before the input is read. A stage asked for here is loaded at once, before
  // this frame's set-ups, as if it had been asked for at the end of the frame before: what a
  // system learns from outside the world (a file that changed) shows in this very frame.
  virtual void beginFrame(World&) {}
  // A stage is about to be loaded: the one showing is left next.
  virtual void stageLoading(World&) {}
  virtual void afterSetUps(World&) {}    // once pending set-ups have run
  virtual void dispatchInput(World&) {}  // pointer and click events
  virtual void beforeDraw(World&) {}     // after the late frame ticks
  virtual void draw(World&) {}
  // True while the system has work that goes on from frame to frame without input (sound that
  // plays, a picture still to come), so that a loop which waits between frames does not.
  virtual bool wantsNextFrame(const World&) const { return false; }
};

// The loaded stages, the frame loop and the stage manager. One world is current at a time; the
// system's class-level code reaches it through World::current().
//
// Frame order: the systems' frame start (a stage they ask for is loaded at once); input is read;
// pending set-ups run; pointer events are dispatched; frame ticks;
// routines waiting for time or the next frame resume; late frame ticks; drawing; routines waiting
// for the end of the frame resume; destroyed objects go; a requested stage load happens last.
//
// Find order: depth first, parent before children, children in index order, roots in the order
// they were made (persistent roots first, as they were loaded earlier). Only active objects are
// found, except by the *Everything* calls that tools use.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& current();  // throws Failure when no world exists
  static World* currentOrNull();

  // Services, set by the app before the first frame. Missing ones are a failure when asked for.
  void setAssets(AssetSource* assets) { assets_ = assets; }
  void setStore(ResourceStore* store) { store_ = store; }
  void setPreferences(Preferences* prefs) { prefs_ = prefs; }
  void setSystem(SystemServices* system) { system_ = system; }
  void setAudio(AudioSystem* audio) { audio_ = audio; }
  void addSystem(FrameSystem* system) { systems_.push_back(system); }
  void removeSystem(FrameSystem* system) { std::erase(systems_, system); }
  // The first frame system of the type; none when the world has none.
  template <class T>
  T* findSystem() const {
    for (FrameSystem* s : systems_)
      if (auto* t = dynamic_cast<T*>(s)) return t;
    return nullptr;
  }
  ResourceStore& store() const;
  Preferences& preferences() const;
  SystemServices& system() const;
  AudioSystem& audio() const;
  bool hasStore() const { return store_ != nullptr; }

  // Screen in pixels; root interface objects are placed in it.
  Vector2 screenSize() const { return screenSize_; }
  void setScreenSize(Vector2 size) { screenSize_ = size; }

  // Runs one frame of dt seconds with the given raw input.
  void frame(double dt, const RawInput& raw = {});
  std::uint64_t frameCount() const { return frameCount_; }
  // Set-ups that ran in this frame's set-up step (a build to lay out before the pointer is tested).
  std::size_t setUpsThisFrame() const { return setUpsThisFrame_; }
  double time() const { return time_; }
  float deltaTime() const { return static_cast<float>(deltaTime_); }
  // Seconds since the epoch: real in the window, frame time plus a fixed start when headless.
  double localClock() const;
  void setLocalClock(std::function<double()> clock) { localClock_ = std::move(clock); }
  // Frames follow the wall clock (a window): nothing may wait for a decoder thread then.
  bool onWallClock() const { return static_cast<bool>(localClock_); }
  InputState& input() { return input_; }
  const InputState& input() const { return input_; }

  // When the next frame is wanted, for a loop that waits between frames while nothing changes.
  // A component that watches something outside the world from its tick (the local clock, a
  // decoder) asks for the frame that will see it; asks last until the next frame starts.
  void requestFrame() { requestFrameIn(0); }
  void requestFrameIn(double seconds);
  // The world time by which the next frame is due: time() for at once (set-ups or a stage load
  // waiting, a routine waiting for a frame, a frame system at work, a request), later for the
  // earliest routine waiting for seconds or request in seconds; none while only input can change
  // anything.
  std::optional<double> nextFrameDue() const;
  // Time that went by without frames because none was due: routines waiting for seconds count
  // it at the next frame, whose delta time stays the frame's own.
  void passIdleTime(double seconds);

  // Objects.
  DisplayObject& createRoot(std::string name);
  DisplayObject* find(std::string_view name) const;
  DisplayObject& require(std::string_view name) const;  // throws Failure when not found
  DisplayObject* findWithTag(std::string_view tag) const;
  std::vector<DisplayObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findFirst() const {
    T* found = nullptr;
    visit(false, [&](DisplayObject& o) {
      if (found == nullptr) found = o.tryGet<T>();
      return found == nullptr;
    });
    return found;
  }
  // Every object, inactive ones included, in find order.
  std::vector<DisplayObject*> everything() const;
  const std::vector<std::unique_ptr<DisplayObject>>& roots() const { return roots_; }
  // Visits objects in find order while fn returns true; inactive subtrees only when asked.
  void visit(bool includeInactive, const std::function<bool(DisplayObject&)>& fn) const;
  // Changes whenever the shape of the tree may have: an object made, moved, activated or
  // deactivated, destroyed or freed, a component attached, destroyed or removed, a rectangle added
  // or removed. No two worlds ever share a value, so a system that keeps what it learnt of the
  // tree between frames (the layout's node list) knows when to learn it again.
  std::uint64_t structureStamp() const { return structureStamp_; }

  // A screen in front of the app, such as the full-screen movie player: while its root is there
  // (to the end of the frame that destroys it, or until none is set), only its own components
  // set up, tick and run their routines, and only it takes the pointer and is drawn. The rest of
  // the world waits as it is; time, sound and drawing go on.
  void setFront(DisplayObject* root) { front_ = ObjectRef(root); }
  DisplayObject* front() const { return front_.get(); }
  // Whether the object runs this frame: there is no front, or it is part of it.
  bool runsNow(const DisplayObject& object) const;

  // Destruction happens at the end of the frame; until then the object is still there.
  void destroy(DisplayObject& object);
  void destroy(Component& component);

  // Stages and templates.
  // Asks for the named stage, which is loaded after the current frame. A stage that is there but
  // does not read is refused at once, with one log line: the stage showing stays, and the caller,
  // told by false, can put back what it changed for the load.
  bool loadStage(std::string name);
  const std::string& activeStage() const { return activeStage_; }
  std::optional<std::string> pendingStage() const { return pendingStage_; }
  void markPersistent(DisplayObject& object);  // marks the object's root
  bool isPersistent(const DisplayObject& object) const;
  DisplayObject& instantiate(std::string_view templatePath);

  // While a batch is open, components attached to objects are not created yet; closing the
  // batch creates them in attach order. Builders open one so fields are set before creation.
  class CreationBatch {
   public:
    explicit CreationBatch(World& world);
    ~CreationBatch();
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;

   private:
    World& world_;
  };

 private:
  friend class DisplayObject;
  friend class Component;

  void componentAttached(Component& c);
  void createComponent(Component& c);
  void objectBecameActive(DisplayObject& o);
  // An object moved in the hierarchy: the order in which components tick may have changed.
  void hierarchyChanged() {
    tickersStale_ = true;
    structureChanged();
  }
  void structureChanged();
  std::unique_ptr<DisplayObject> takeRoot(DisplayObject& o);
  void addRoot(std::unique_ptr<DisplayObject> o);
  void routineStarted(Component& c);

  void runPendingSetUps();
  void refreshTickers();
  void dropRetiredTickers();
  void collectTicking(std::vector<Component*>& out, bool late);
  void runRoutines(bool endOfFrame);
  void sweepDestroyed();
  void performStageLoad();
  static void markDestroying(DisplayObject& o);
  static void collectComponents(DisplayObject& o, std::vector<Weak<Component>>& out);
  void retire(const std::vector<Weak<Component>>& dying);

  AssetSource* assets_ = nullptr;
  ResourceStore* store_ = nullptr;
  Preferences* prefs_ = nullptr;
  SystemServices* system_ = nullptr;
  AudioSystem* audio_ = nullptr;
  std::vector<FrameSystem*> systems_;
  ObjectRef front_;

  std::vector<std::unique_ptr<DisplayObject>> roots_;
  std::vector<Handle> persistentRoots_;
  std::string activeStage_;
  std::optional<std::string> pendingStage_;

  std::vector<Weak<Component>> pendingSetUps_;
  std::vector<Weak<Component>> withRoutines_;
  std::vector<ObjectRef> doomedObjects_;
  std::vector<Weak<Component>> doomedComponents_;
  int batchDepth_ = 0;
  std::vector<Weak<Component>> batched_;
  std::vector<Component*> scratch_;
  // The set-up components that tick or late-tick, active or not, in find order. Kept between
  // frames, so a frame costs what ticks, not what the tree holds; walked again only after a
  // set-up or a move in the hierarchy. A component leaves it when it is retired, before it is freed.
  std::vector<Component*> tickers_;
  bool tickersStale_ = false;
  std::uint64_t structureStamp_ = 0;

  Vector2 screenSize_{1080, 1920};
  std::uint64_t frameCount_ = 0;
  double time_ = 0;
  double deltaTime_ = 0;
  std::optional<double> frameRequestedBy_;
  bool inEndOfFrame_ = false;
  std::size_t setUpsThisFrame_ = 0;
  std::function<double()> localClock_;
  InputState input_;
  World* previous_ = nullptr;
};

}  // namespace engine
