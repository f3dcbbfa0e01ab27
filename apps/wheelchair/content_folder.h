#pragma once
// Where the app finds its content when no --content is given.
#include <filesystem>

namespace wheelchair {

// "content" beside the program, else "../share/wheelchair/content" from it (an installed
// tree), else the source tree's content folder this program was built from.
std::filesystem::path DefaultContentFolder();

}  // namespace wheelchair
