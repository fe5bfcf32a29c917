#pragma once
// The pictures of the tool-bar buttons, by the button's key ("New", "Open", ..., "BS", "OK").
#include <QIcon>
#include <string>

QIcon ToolImage(const std::string& key);
