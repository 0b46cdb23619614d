#pragma once

// The framebuffer-level state the frame's passes switch between.
void bindFramebuffer(unsigned framebuffer);
void setViewport(int width, int height);
void clearColorAndDepth();
void clearDepth();
void setDepthWrites(bool enabled);
// Lines for every pass up to the composition when the wireframe switch is on.
void setWireframe(bool enabled);
// Pushes depth-pass polygons away from the light to keep shadows from speckling their casters.
void setShadowPolygonOffset(bool enabled);
