/*
 * Lets the click's argument choose the action LoadData performs.
 */
#include "shortcuts/klikn.h"

#include "navigation/LoadData.h"

void klikn::s(std::string dugmes) { LoadData::ChangeScene(dugmes, "", {}); }
