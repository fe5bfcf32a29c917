#pragma once
// The option dialogs of the main window's commands, each shown modally.

void NameFormShow();         // course and maker names
void RoomFormShow();         // room size
void PartCountFormShow();    // parts owned
void ColorOptionShow();      // part colours
void RangeFormShow();        // closure tolerance
void InfoFormShow();         // course information
