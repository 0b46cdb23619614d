/*
 * The one process-wide instance of the rendering switches and counters.
 */
#include "render/RenderGlobals.h"

RenderGlobals renderGlobals;
