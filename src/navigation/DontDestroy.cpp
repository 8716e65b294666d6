/*
 * Marks its object persistent on creation; with two or more "Sound" objects present, also destroys
 * it.
 */
#include "navigation/DontDestroy.h"

#include "platform/core/World.h"
#include "platform/io/Log.h"

void DontDestroy::created() {
  if (world().findAllWithTag("Sound").size() >= 2) world().destroy(object());
  world().markPersistent(object());
}

void DontDestroy::setUp() { engine::log("Not Destroying"); }
