#pragma once

#include <glm/vec3.hpp>

#include <cstdint>

// Deterministic pseudo-random values, so that every run of the texture tool paints the same images.

// A value in [0, 1) for each lattice cell and seed.
float latticeRandom(int x, int y, int z, std::uint32_t seed);

// Smooth value noise in [0, 1], one random value per unit lattice point.
float valueNoise(glm::vec3 p, std::uint32_t seed);

// Sum of `octaves` layers of value noise, each twice as fine and half as strong; stays in [0, 1].
float fractalNoise(glm::vec3 p, int octaves, std::uint32_t seed);
