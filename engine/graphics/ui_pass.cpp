#include "ui_pass.h"

namespace engine::graphics {

Status UiPass::Build(const std::filesystem::path& contentRoot) {
  contentRoot_ = contentRoot;
  return Status::Ok();
}

int UiPass::Draw(Runtime&, int, int, int&) { return 0; }

}  // namespace engine::graphics
