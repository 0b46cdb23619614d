#pragma once

// The last pass of a frame: the post-processing program draws the resolved scene, the bloom image
// (bound to its unit only when `withBloom`) and the heads-up text over the whole bound framebuffer.
// Leaves the program current and units 0 to 2 bound.
void composeFrame(unsigned program, unsigned sceneImage, bool withBloom, unsigned bloomImage, unsigned hudImage);
