#pragma once
// Font names as the program knows them (the Japanese Windows faces) mapped to the families
// installed here. Every place that turns a font name into a QFont goes through this one table.
#include <QFont>
#include <QString>
#include <string>

// The installed family that stands for a font name: the Windows Japanese faces become the IPA
// fonts; any other name that is installed is kept; an unknown name falls back to the
// proportional Japanese gothic, so Japanese text always has glyphs.
QString InstalledFontFamily(const std::string& name);

// A QFont of that family and size (points), bold, italic and underlined as asked.
QFont MakeFont(const std::string& name, double pointSize, bool bold = false, bool italic = false,
               bool underline = false);

// True when the name stands for a font here: one of the Windows faces the table maps, or an
// installed family (blanks around the name are not part of it).
bool FontFamilyKnown(const std::string& name);
