/*
 * Owns the single control state and one change handler; writing the state does not notify by
 * itself.
 */
#include "platform/controls.h"

namespace {
std::function<void()> g_handler;
}

KorvanState& Korvan() {
    static KorvanState state;
    return state;
}

void SetControlsChangedHandler(std::function<void()> handler) { g_handler = std::move(handler); }

void ControlsChanged() {
    if (g_handler) g_handler();
}
