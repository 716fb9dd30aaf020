#pragma once
// The pictures of the program, described as data and drawn by code (ui/win32/ArtPainter.cpp paints
// them): no image files. Every Image control of the design names its artwork by a key.
#include <string>

namespace selvane::artwork {

// The artwork key of a picture of the main window's design ("Image100" -> the key of its tile).
std::string KeyForPicture(const std::string& pictureName);

// Keys of the program icon (tray and icon window).
extern const char* const kProgramIcon;

}  // namespace selvane::artwork
