#pragma once
// Text of a stored value or a path with the blanks and tabs around it cut off, as the course
// documents, the settings file and the file names typed by a person are read.
#include <string>

std::string Trim(const std::string& s);
