#pragma once

// The settings step of the entry sequence: loads the settings and, in a
// window on a 256-colour desktop, asks whether to start anyway. Sets the
// cancel flag when the user declines.
void StartupSettings();
