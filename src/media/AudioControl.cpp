#include "media/AudioControl.h"

#include <cmath>

#include "media/NarrationEnd.h"
#include "media/NarrationTime.h"
#include "media/PointerPress.h"
#include "navigation/Drawables.h"
#include "navigation/LoadData.h"
#include "platform/core/World.h"
#include "platform/media/LoadingIcon.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kLoadingTurnDegreesPerSecond = 30;
constexpr double kProgressWaitSeconds = 0.2;
constexpr double kLockSeconds = 1;

}  // namespace

void AudioControl::setUp() {
  engine::DisplayObject& bar = object();
  // 1. An 80-unit strip on the foot of its parent (with the template's bottom anchors and
  //    centred pivot).
  bar.setLocalScale({1, 1, 1});
  engine::RectTransform& rect = bar.rect();
  rect.sizeDelta = {0, 80};
  rect.anchoredPosition = {0, 40};
  // 2. The narration player, or no bar.
  player = world().findFirst<engine::AudioSource>();
  if (!player) {
    bar.setActive(false);
    destroy();
    return;
  }
  // 3. The parts, by position.
  button = bar.child(0);
  slider = bar.child(1);
  text = bar.child(2);
  // 4, 5. The range, before the listener, so setting it notifies nobody.
  auto& s = slider->get<engine::Slider>();
  s.setMaxValue(player->clipLength());
  s.setValue(0);
  const engine::Weak<AudioControl> self(this);
  s.onValueChanged.addListener([self](float) {
    if (AudioControl* c = self.get()) c->Seek();
  });
  // 6. The end of a drag seeks.
  slider->get<engine::EventTrigger>().onEndDrag.addListener([self](engine::Vector2) {
    if (AudioControl* c = self.get()) c->DirectSeek();
  });
  // 7, 8.
  text->get<engine::Text>().setText("00:00 / " + media::narrationTime(player->clipLength()));
  if (player->isPlaying()) setButton("ui/Pause", &AudioControl::Pause);
  else setButton("ui/Play", &AudioControl::Resume);
}

void AudioControl::tick() {
  engine::AudioSource* p = player.get();
  if (p == nullptr) {  // the player went (its object destroyed): nothing left to follow
    object().setActive(false);
    destroy();
    return;
  }
  // 1. Button look.
  engine::DisplayObject& b = *button;
  if (!p->clipLoaded()) {
    navigation::showPicture(b, "ui/loading");
    engine::turnLoadingIcon(b, kLoadingTurnDegreesPerSecond, world().deltaTime());
  } else if (!buttonChangedOnce) {
    b.setLocalRotation(engine::Quaternion(1, 0, 0, 0));
    setButton("ui/Pause", &AudioControl::Pause);
    buttonChangedOnce = true;
  }
  // 2. Progress, unless held back.
  if (!locked) startRoutine(UpdateAudioProgress());
  // 3. A lock lapses after a second.
  {
    std::lock_guard guard(lockObj);
    if (world().localClock() - lastLock > kLockSeconds) locked = false;
  }
  // 4. End of the narration.
  if (media::narrationEnded(p->isPlaying(), slider->get<engine::Slider>().value(), p->clipLength(), p->playedToEnd()))
    closeBar();
}

engine::Routine AudioControl::UpdateAudioProgress() {
  if (player->isPlaying()) {
    slider->get<engine::Slider>().setValue(player->time());
    showPlayerTime();
  }
  co_await engine::waitSeconds(kProgressWaitSeconds);
  locked = false;
}

void AudioControl::Seek() {
  {
    std::lock_guard guard(lockObj);
    locked = true;
    lastLock = world().localClock();
  }
  if (media::pressedThisFrame(world().input())) player->setTime(slider->get<engine::Slider>().value());
  showPlayerTime();
}

void AudioControl::DirectSeek() {
  player->setTime(slider->get<engine::Slider>().value());
  showPlayerTime();
}

void AudioControl::Pause() {
  player->Pause();
  setButton("ui/Play", &AudioControl::Resume);
}

void AudioControl::Resume() {
  player->UnPause();
  setButton("ui/Pause", &AudioControl::Pause);
}

void AudioControl::showPlayerTime() {
  text->get<engine::Text>().setText(media::narrationTime(player->time()) + " / " + media::narrationTime(player->clipLength()));
}

// The button shows the picture, and a click does the action (and nothing else).
void AudioControl::setButton(const char* picture, void (AudioControl::*action)()) {
  navigation::showPicture(*button, std::string(picture));
  auto& onClick = button->get<engine::Button>().onClick;
  onClick.removeAllListeners();
  const engine::Weak<AudioControl> self(this);
  onClick.addListener([self, action] {
    if (AudioControl* c = self.get()) (c->*action)();
  });
}

void AudioControl::closeBar() {
  object().setActive(false);
  if (engine::DisplayObject* caller = LoadData::lastCaller.get()) navigation::showPicture(caller->child(0), std::string("ui/Audio"));
  player->setTime(0);
  world().destroy(*player);
  destroy();
}
