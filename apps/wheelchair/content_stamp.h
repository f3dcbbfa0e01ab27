#pragma once
// Whether the content folder was checked, unchanged, by this very program: a stamp of the
// content's files (paths, sizes, modification times) and of the program, kept in the data folder
// after a check that found no fault. Starts skip the whole-folder check while the stamp matches;
// --check-content always runs it.
#include <filesystem>
#include <string>

namespace wheelchair {

// The stamp file's name in the data folder.
inline constexpr const char* kContentStampFile = "ContentCheck.stamp";

// The stamp of `contentFolder` as it is now (a 16-digit hex text).
std::string ContentStampOf(const std::filesystem::path& contentFolder);

// True when the data folder's stamp file holds `stamp`.
bool ContentStampMatches(const std::filesystem::path& dataFolder, const std::string& stamp);

// Keeps `stamp` (best effort: without it the next start checks again).
void StoreContentStamp(const std::filesystem::path& dataFolder, const std::string& stamp);

}  // namespace wheelchair
