/*
 * Passes each frame tick on to the loader's back-key check.
 */
#include "navigation/PhysicalBack.h"

#include "navigation/LoadData.h"

void PhysicalBack::tick() { LoadData::EnablePhysicalBack(); }
