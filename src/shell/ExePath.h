#pragma once
#include <string>

namespace selvane {

// The parts of the program's own path that start-up shows in Edit1..Edit3 and keys the settings by.
struct ExePathParts {
    std::string folder;    // up to and including the last backslash; empty when there is none
    std::string baseName;  // the file name (after the last backslash) without its last four characters
};

ExePathParts SplitExePath(const std::string& fullPath);

}  // namespace selvane
