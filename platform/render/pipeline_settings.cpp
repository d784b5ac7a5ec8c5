/*
 * Keeps the settings in one function-local static; a reset assigns over it, so references already
 * taken stay valid.
 */
#include "platform/render/pipeline_settings.h"

namespace platform::render {

namespace {

PipelineSettings& InUse() {
  static PipelineSettings settings;
  return settings;
}

}  // namespace

PipelineSettings& RenderPipeline::settings() {
  return InUse();
}

void RenderPipeline::ResetSettings() {
  InUse() = PipelineSettings{};
}

}  // namespace platform::render
