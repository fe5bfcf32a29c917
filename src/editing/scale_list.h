#pragma once
// The list of editing scales offered for the active sheet's room: nineteen scales 1/n, n a
// multiple of 5, from the largest at which the whole room stays below 32768 twips on the
// course picture. No Qt here.
#include <array>
#include <string>

inline constexpr int kScaleEntries = 19;

// The scale factors behind the scale box and the scale menu, entry 0 the largest; entry 19 is
// never written and stays 0.
extern std::array<float, 20> ScaleList;

// The name under which the scale menu's entry e (0..18) is kept in Korvan().Menu.
std::string ScaleMenuName(int entry);

// What the main window's creation puts in the boxes: the scales 1/5 to 1/23 in the list, the
// scale box and the scale menu, and the room boxes' thirty choices 0.9 m to 27.0 m.
void ScaleListInit();

// Fits the list to the active sheet's room, brings the sheet's scale into it, selects it in the
// scale box, sizes the course picture and the rulers, shows the room in the room boxes and
// draws the rulers.
void ScaleListSet();

// Takes the room the room boxes show into the active sheet, when slot is the active one: a box
// holding no room (text being typed, junk) leaves the sheet's own. The answer of the editing
// layer to the Saving notice, so that a document is written with the room the boxes show.
void RoomBoxesToSheet(int slot);

// The entry of the present list that a sheet's scale is brought to: the entry of that very
// scale, else the nearest one (entry 0 for a scale not set or above the list, entry 18 below it).
int ScaleListEntryOf(float scale);

// The first k (2..41) at which the room of W x H twips fits below 32768 twips at 1/(5k).
int ScaleListFirstK(int widthTwips, int heightTwips);

// True when some editing scale of the list brings a room of these sides (metres) under 32768
// twips on the course picture: both sides at most about 113.7 m.
bool RoomFitsScaleList(double widthMetres, double heightMetres);
