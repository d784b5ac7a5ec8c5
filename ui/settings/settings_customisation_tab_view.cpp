/*
 * Connects the two customisation switches to the graphics helper for as long as the component
 * lives: Awake adds the handlers and OnDestroy removes them.
 */
#include "ui/settings/settings_customisation_tab_view.h"

#include "frame/utils/graphics_quality_helper.h"
#include "ui/settings/customisation_settings_toggle.h"

namespace hollin {

using Handler = platform::Delegate<void(bool)>;

void SettingsCustomisationTabView::Awake() {
  if (shadowsToggle)
    shadowsToggle->OnValueChanged += Handler::From(this, &SettingsCustomisationTabView::OnShadowsChanged);
  if (highFpsToggle)
    highFpsToggle->OnValueChanged += Handler::From(this, &SettingsCustomisationTabView::OnHighFpsChanged);
}

// The switches may outlive this component, and their handlers point at it. Each removal builds a
// delegate equal to the one added in Awake.
void SettingsCustomisationTabView::OnDestroy() {
  if (shadowsToggle)
    shadowsToggle->OnValueChanged -= Handler::From(this, &SettingsCustomisationTabView::OnShadowsChanged);
  if (highFpsToggle)
    highFpsToggle->OnValueChanged -= Handler::From(this, &SettingsCustomisationTabView::OnHighFpsChanged);
}

void SettingsCustomisationTabView::OnShadowsChanged(bool on) {
  GraphicsQualityHelper::SetShadows(on);
}

// The flag is ignored because the helper takes no argument.
void SettingsCustomisationTabView::OnHighFpsChanged(bool /*on*/) {
  GraphicsQualityHelper::UpdateTargetFps();
}

}  // namespace hollin
