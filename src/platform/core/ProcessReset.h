#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Class-level state outlives stage loads by design (navigation state, history, stores, flags).
// Tests, benchmarks and the contact sheet run many guides in one process, so each owner registers
// how its state goes back to what a fresh process has, and one call resets them all.
//
// Owners register from their module's registration function, never from a static initialiser:
// the order is then the order of those calls, and no linker drops an unreferenced registrar.
// Registering a name again replaces that reset in place.
void registerProcessReset(std::string_view owner, std::function<void()> reset);

// Runs every registered reset, in registration order.
void runProcessResets();

// The owners registered so far, in order.
std::vector<std::string> processResetOwners();

}  // namespace engine
