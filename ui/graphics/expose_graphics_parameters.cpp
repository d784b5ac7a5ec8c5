/*
 * Getter and setter pairs, told apart by their argument, that keep no state of their own. Each
 * call fetches the settings afresh through InUse(), so a value set here belongs to the pipeline
 * active at that moment and is not carried over by this class to another one.
 */
#include "ui/graphics/expose_graphics_parameters.h"

#include "platform/render/pipeline_settings.h"

namespace hollin {

namespace {

// Returned by reference so that the setters write into the pipeline's own settings; with a copy
// their changes would be lost.
platform::render::PipelineSettings& InUse() {
  return platform::render::RenderPipeline::settings();
}

}  // namespace

bool ExposeGraphicsParameters::MainLightCastShadows() {
  return InUse().mainLightCastShadows;
}
void ExposeGraphicsParameters::MainLightCastShadows(bool on) {
  InUse().mainLightCastShadows = on;
}
bool ExposeGraphicsParameters::AdditionalLightCastShadows() {
  return InUse().additionalLightCastShadows;
}
void ExposeGraphicsParameters::AdditionalLightCastShadows(bool on) {
  InUse().additionalLightCastShadows = on;
}
int ExposeGraphicsParameters::MainLightShadowResolution() {
  return InUse().mainLightShadowResolution;
}
void ExposeGraphicsParameters::MainLightShadowResolution(int resolution) {
  InUse().mainLightShadowResolution = resolution;
}
int ExposeGraphicsParameters::AdditionalLightShadowResolution() {
  return InUse().additionalLightShadowResolution;
}
void ExposeGraphicsParameters::AdditionalLightShadowResolution(int resolution) {
  InUse().additionalLightShadowResolution = resolution;
}
float ExposeGraphicsParameters::Cascade2Split() {
  return InUse().cascade2Split;
}
void ExposeGraphicsParameters::Cascade2Split(float split) {
  InUse().cascade2Split = split;
}
// This is a copy: to change one split, read the vector, edit it and pass it back to the setter.
platform::Vector3 ExposeGraphicsParameters::Cascade4Split() {
  return InUse().cascade4Split;
}
void ExposeGraphicsParameters::Cascade4Split(platform::Vector3 splits) {
  InUse().cascade4Split = splits;
}
bool ExposeGraphicsParameters::SoftShadowsEnabled() {
  return InUse().softShadows;
}
void ExposeGraphicsParameters::SoftShadowsEnabled(bool on) {
  InUse().softShadows = on;
}

}  // namespace hollin
