#pragma once

// Alpha blending for every later draw (the debug key F9 switches it).
bool blendingEnabled();
void setBlending(bool enabled);
