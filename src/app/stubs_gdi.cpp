// Placeholder for the settings value the icons read until the settings land (app/settings.cpp
// defines it from "Button Size"). Delete this file in the commit that adds it.
int PartsButtonSize = 300;
