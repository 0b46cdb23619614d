#pragma once

// Makes texture unit `unit` active and binds `texture` (0: none) to its GL_TEXTURE_2D target.
void bindTexture2D(unsigned unit, unsigned texture);
