#pragma once
// `wheelchair author`: the level authors' tools, run on a content scene from the command line
// as an editor would run them, on the scene as authored (nothing in it wakes or plays).
//   wheelchair author SCENE --op NAME [--out FILE]   run one operation, save the changed scene
//   wheelchair author --scenes                        the build's scenes, one a line
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace wheelchair {

struct AuthorArguments {
  bool help = false;
  bool listScenes = false;  // --scenes
  std::string scene;        // a build index, a build scene's name or a scene file's content path
  std::string operation;    // --op
  std::string outFile;      // --out; empty: the scene's own file
  std::string contentFolder;
  std::string error;  // set when the command line is wrong (exit code 2)
};

// The arguments after "author".
AuthorArguments ParseAuthorArguments(const std::vector<std::string>& args);
const char* AuthorUsageText();

// Runs the command on `content`; the game's types must be registered. The log goes to `out`,
// faults to `err`. Exit codes: 0 done, 1 content error, 2 bad command line or output file.
int RunAuthor(const AuthorArguments& args, const std::filesystem::path& content, std::FILE* out, std::FILE* err);

}  // namespace wheelchair
