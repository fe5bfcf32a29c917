#pragma once
// The hourglass while a long step runs, and letting pending events run meanwhile (user input
// left out, so no click reaches a half-done step).

// Shows the hourglass pointer until the object goes; nested uses show it once.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// Runs the pending events once, user input excluded. Nothing happens without an application.
void PendingEventsRun();
