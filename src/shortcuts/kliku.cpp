/*
 * Opens the component's stored address through the world's system services.
 */
#include "shortcuts/kliku.h"

#include "platform/core/World.h"
#include "platform/io/SystemServices.h"

void kliku::k3() { world().system().openUrl(address); }
