#pragma once
// The hourglass pointer while a long step runs, and letting the pending window events run in
// between (user input excluded, so no click or key reaches a half-done step). Without a GUI
// application (tests of the pure layers) both do nothing. No Qt in this header.

// Shows the hourglass; HourglassEnd restores the normal pointer. Nested calls do not stack:
// one HourglassEnd ends any number of HourglassShow.
void HourglassShow();
void HourglassEnd();

// The hourglass for one scope: shown when made, the normal pointer again however the scope ends.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    bool active_ = false;
};

// Lets the pending events run once, user input excluded.
void LetPendingEventsRun();
