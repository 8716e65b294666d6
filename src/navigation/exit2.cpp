/*
 * Asks the platform's system services to quit when doExitGame is called.
 */
#include "navigation/exit2.h"

#include "platform/core/World.h"
#include "platform/io/SystemServices.h"

void exit2::doExitGame() { world().system().quit(); }
